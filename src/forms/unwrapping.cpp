// Taking a state file apart through its forms down to work RAM, and back.
#include "forms/unwrapping.h"

#include "forms/emulators.h"
#include "party/partymember.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace SaveStates {

namespace {

// The words a player reads, in a context of their own for translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(StateForms)
};

// Forms can nest only as deep as the places allow; this bounds it all the same.
constexpr int MaxLevels = 4;

const StateForm* formAt(Place place, QByteArrayView head)
{
    for (const StateForm* form : AllStateForms())
        if ((form->foundIn() & unsigned(place)) && form->recognises(head))
            return form;
    return nullptr;
}

// Files that players may take for states: named like one, but something else.
QString whatElseItIs(QByteArrayView head)
{
    if (head.startsWith("\x28\xB5\x2F\xFD"))
        return Text::tr("it is a Zstandard archive, not a save state (%1)").arg(WhatTheEditorReads());
    if (head.startsWith("PK\x03\x04"))
        return Text::tr("it is a ZIP archive, not a save state (%1)").arg(WhatTheEditorReads());
    return Text::tr("it is not a save state that this editor reads (%1)").arg(WhatTheEditorReads());
}

// "a bsnes-mercury core state or a Snes9x snapshot"
QString formsAt(Place place)
{
    QStringList names;
    for (const StateForm* form : AllStateForms())
        if (form->foundIn() & unsigned(place))
            names << Text::tr("a %1").arg(form->name());
    return Listed(names, names.size() > 2 ? Text::tr("%1, or %2") : Text::tr("%1 or %2"));
}

// A level's inside when it was made, or null when it is a run of the level's bytes.
const MadeInside* madeInside(const UnwrappedState::Level& level)
{
    return std::get_if<MadeInside>(&level.inside);
}
MadeInside* madeInside(UnwrappedState::Level& level)
{
    return std::get_if<MadeInside>(&level.inside);
}

// Where a level's inside begins in its bytes: a made one is bytes of its own.
qint64 insideOffset(const UnwrappedState::Level& level)
{
    const auto* run = std::get_if<InsideRun>(&level.inside);
    return run ? run->offset : 0;
}

// The whole length of a level's inside, also when only part of it was read.
qint64 insideLength(const UnwrappedState::Level& level)
{
    if (const auto* run = std::get_if<InsideRun>(&level.inside))
        return run->length;
    const MadeInside* made = madeInside(level);
    return made ? made->bytes.size() : 0;
}

// What the level's form said of itself; may be empty.
QString insideDetail(const UnwrappedState::Level& level)
{
    if (const auto* run = std::get_if<InsideRun>(&level.inside))
        return run->detail;
    const MadeInside* made = madeInside(level);
    return made ? made->detail : QString();
}

// The bytes of the next level refer into this one's, which outlive them: nothing
// is copied, and a save can change a made inside in place.
QByteArray insideBytes(const UnwrappedState::Level& level)
{
    if (const MadeInside* made = madeInside(level))
        return QByteArray::fromRawData(made->bytes.constData(), made->bytes.size());
    const qint64 offset = insideOffset(level);
    const qint64 available = std::clamp<qint64>(level.bytes.size() - offset, 0, insideLength(level));
    if (available == 0)
        return QByteArray("");
    return QByteArray::fromRawData(level.bytes.constData() + offset, available);
}

} // namespace

QByteArray StateForm::wrap(QByteArrayView, QByteArrayView, const std::vector<ChangedBytes>&) const
{
    return {};
}

QByteArrayView UnwrappedState::workRam() const
{
    if (m_levels.empty())
        return {};
    const QByteArray inside = insideBytes(m_levels.back()); // refers into the level's bytes
    return inside.isEmpty() ? QByteArrayView() : QByteArrayView(inside.constData(), inside.size());
}

qint64 UnwrappedState::workRamSize() const
{
    return m_levels.empty() ? 0 : insideLength(m_levels.back());
}

qint64 UnwrappedState::workRamInFile() const
{
    qint64 offset = 0;
    for (const Level& level : m_levels) {
        if (madeInside(level))
            return -1;
        offset += insideOffset(level);
    }
    return m_levels.empty() ? -1 : offset;
}

qint64 UnwrappedState::coreStateSize() const
{
    return m_levels.empty() ? 0 : m_levels.back().size;
}

QString UnwrappedState::description() const
{
    QString text;
    for (auto level = m_levels.rbegin(); level != m_levels.rend(); ++level) {
        const QString detail = insideDetail(*level);
        const QString part =
            detail.isEmpty() ? level->form->name() : Text::tr("%1 (%2)").arg(level->form->name(), detail);
        text = text.isEmpty() ? part : Text::tr("%1 in a %2").arg(text, part);
    }
    return text;
}

QByteArray UnwrappedState::rewrap(const std::vector<WorkRamPatch>& patches) &&
{
    if (m_levels.empty() || workRam().size() != workRamSize())
        return {};
    // Below the innermost level that made its inside, every level is a run within
    // that inside: the patches go straight into it, without a copy when this state
    // is its only owner.
    const auto made =
        std::find_if(m_levels.rbegin(), m_levels.rend(), [](const Level& level) { return madeInside(level) != nullptr; });
    qint64 offset = 0;
    for (auto level = m_levels.rbegin(); level != made; ++level)
        offset += insideOffset(*level);
    QByteArray& base = made == m_levels.rend() ? m_levels.front().bytes : madeInside(*made)->bytes;
    if (made == m_levels.rend() && base.size() != m_levels.front().size)
        return {}; // read only in part
    QByteArray inside = std::exchange(base, QByteArray());
    std::vector<ChangedBytes> changed;
    for (const WorkRamPatch& patch : patches) {
        if (patch.offset < 0 || patch.end() > workRamSize())
            return {};
        const qint64 at = offset + patch.offset;
        if (QByteArrayView(inside).sliced(at, patch.bytes.size()) == patch.bytes)
            continue; // a change that changes nothing does not count
        inside.replace(at, patch.bytes.size(), patch.bytes);
        changed.push_back({at, patch.bytes.size()});
    }
    // Then each level above puts it back in its form.
    for (auto level = made; level != m_levels.rend(); ++level) {
        if (const MadeInside* before = madeInside(*level)) {
            if (level != made) // an outer compression: what it holds changed as a whole, or not at all
                changed = inside == before->bytes ? std::vector<ChangedBytes>{}
                                                  : std::vector<ChangedBytes>{{0, inside.size()}};
            inside = level->form->wrap(level->bytes, inside, changed);
            if (inside.isNull())
                return {};
        } else {
            QByteArray outer = level->bytes;
            outer.replace(insideOffset(*level), insideLength(*level), inside);
            inside = std::move(outer);
        }
    }
    m_levels.clear(); // its runs referred into what changed
    return inside;
}

const StateForm* FileForm(QByteArrayView head)
{
    return formAt(Place::File, head);
}

qint64 FirstReadBytes()
{
    static const qint64 bytes = [] {
        qint64 most = FileHeadSize;
        for (const StateForm* form : AllStateForms())
            if (form->foundIn() & unsigned(Place::File))
                most = std::max(most, form->leadingBytesToRead());
        return most;
    }();
    return bytes;
}

ReadPlan PlanRead(QByteArrayView head, qint64 fileSize)
{
    const StateForm* form = FileForm(head);
    if (!form)
        return {0, Problems::NotAState{whatElseItIs(head)}};
    const qint64 leading = form->leadingBytesToRead();
    const qint64 bytes = leading > 0 ? qMin(fileSize, leading) : fileSize;
    if (bytes > MaxStateBytes)
        return {0, Problems::NotAState{Text::tr("it begins like a %1, but at %2 bytes it is far larger than any "
                                                "save state")
                                           .arg(form->name())
                                           .arg(fileSize)}};
    return {bytes, {}};
}

Unwrapping UnwrapFile(QByteArray bytes, qint64 fileSize)
{
    Unwrapping result;
    std::vector<UnwrappedState::Level>& levels = result.state.m_levels;
    Place place = Place::File;
    QByteArray current = std::move(bytes);
    qint64 size = fileSize;
    for (int depth = 0; depth < MaxLevels; ++depth) {
        const StateForm* form = formAt(place, current);
        if (!form) {
            result.problem = Problems::NotAState{
                levels.empty() ? whatElseItIs(current)
                               : Text::tr("it is a %1, but what it holds is not %2 (%3)")
                                     .arg(levels.back().form->name(), formsAt(place), WhatTheEditorReads())};
            return result;
        }
        Inside inside = form->unwrap(current, size);
        if (const auto* run = std::get_if<InsideRun>(&inside);
            run && (run->offset < 0 || run->length < 0 || (run->length > 0 && run->offset + run->length > size)))
            inside = InsideProblem{Text::tr("its parts do not add up")}; // a form's mistake, never trusted
        if (const auto* problem = std::get_if<InsideProblem>(&inside)) {
            result.problem = Problems::BrokenState{Text::tr("it is a %1, but %2").arg(form->name(), problem->clause)};
            return result;
        }
        levels.push_back({form, std::move(current), size, std::move(inside)});
        if (form->holds() == Place::WorkRam)
            break;
        place = form->holds();
        current = insideBytes(levels.back());
        size = insideLength(levels.back());
    }
    if (levels.empty() || levels.back().form->holds() != Place::WorkRam) {
        result.problem = Problems::NotAState{whatElseItIs({})};
        return result;
    }

    // The party must lie inside work RAM as far as it was read.
    constexpr qint64 PartyEnd = PartyInWorkRam + PartyBlockSize;
    if (result.state.workRam().size() < PartyEnd) {
        const qint64 inFile = result.state.workRamInFile();
        if (inFile >= 0)
            result.problem = Problems::TooShort{fileSize, inFile + PartyEnd};
        else
            result.problem = Problems::BrokenState{Text::tr("its work RAM ends before the party does")};
    }
    return result;
}

Unwrapping UnwrapWholeFile(const QByteArray& bytes)
{
    const ReadPlan plan = PlanRead(bytes, bytes.size());
    if (plan.problem) {
        Unwrapping refused;
        refused.problem = plan.problem;
        return refused;
    }
    return UnwrapFile(bytes.left(plan.bytes), bytes.size());
}

DiskSnapshot SnapshotOf(const UnwrappedState& state)
{
    return {state.description(), state.coreStateSize(), PartyBlockOf(state.workRam()).toByteArray()};
}

} // namespace SaveStates

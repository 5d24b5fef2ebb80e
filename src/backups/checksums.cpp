// The checksum file of a state's folder: one SHA-256 per backup, written as sha256sum writes them.
#include "backups/checksums.h"

#include "backups/storecommon.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace Backups::Internal {

// 64 lowercase hex digits, the form sha256sum prints and parsedChecksums accepts.
QByteArray checksumOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Each line is the sum, two spaces and the name. A name with a backslash, LF or CR gets its
// backslashes doubled and LF or CR written as \n or \r, and the line starts with a backslash. For
// example, the name "a<LF>b" becomes "\<sum>  a\nb".
QByteArray checksumsText(const Checksums& sums)
{
    QByteArray text;
    for (const auto& [name, sum] : sums) {
        QByteArray escaped = name;
        const bool escape = name.contains('\\') || name.contains('\n') || name.contains('\r');
        if (escape)
            escaped.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r");
        text += (escape ? "\\" : "") + sum + "  " + escaped + '\n';
    }
    return text;
}

// Lines that do not fit the format are skipped, an empty last line included. The minimum length of
// 67 makes sure the name has at least one byte. A '*' instead of the second space, sha256sum's
// binary mark, is accepted. Unescaping turns \n and \r into LF and CR; any other escaped byte
// stands for itself, and a lone trailing backslash is kept. Duplicate names are kept in order.
Checksums parsedChecksums(const QByteArray& text)
{
    static const QByteArray HexDigits = "0123456789abcdef";
    Checksums sums;
    for (QByteArray line : text.split('\n')) {
        const bool escaped = line.startsWith('\\');
        if (escaped)
            line.remove(0, 1);
        const QByteArray sum = line.left(64).toLower();
        if (line.size() < 67 || line[64] != ' ' || (line[65] != ' ' && line[65] != '*')
            || !std::all_of(sum.cbegin(), sum.cend(), [](char c) { return HexDigits.contains(c); }))
            continue;
        QByteArray name = line.mid(66);
        if (escaped) {
            QByteArray plain;
            for (qsizetype i = 0; i < name.size(); ++i) {
                if (name[i] == '\\' && i + 1 < name.size()) {
                    const char next = name[++i];
                    plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
                } else {
                    plain += name[i];
                }
            }
            name = plain;
        }
        sums.append({name, sum});
    }
    return sums;
}

// A missing checksum file counts as no checksums and no error; other errors leave sums untouched.
int readChecksums(int stateFolder, Checksums& sums)
{
    QByteArray text;
    const int error = readSmallFile(stateFolder, ChecksumsName, MaxRecordSize, text);
    if (error == ENOENT)
        return 0;
    if (error == 0)
        sums = parsedChecksums(text);
    return error;
}

// The first matching line wins. An empty result means no checksum was recorded.
QByteArray recordedChecksum(const Checksums& sums, const QByteArray& name)
{
    for (const auto& [recorded, sum] : sums)
        if (recorded == name)
            return sum;
    return {};
}

// Keeps an entry while anything of that name is still in the folder; a symbolic link counts as
// present, since it is not followed.
Checksums withoutRemoved(int stateFolder, const Checksums& sums)
{
    Checksums left;
    for (const auto& entry : sums) {
        struct stat info{};
        if (::fstatat(stateFolder, entry.first.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            left.append(entry);
    }
    return left;
}

} // namespace Backups::Internal

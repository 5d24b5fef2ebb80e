#include "editor/filecommand.h"

#include "editor/busycursor.h"

#include <exception>
#include <new>

Process::FileResult runFileCommand(const QString& failurePrefix, const std::function<Process::FileResult()>& work)
{
    QString reason;
    try {
        const BusyCursor busy;
        return work();
    } catch (const std::bad_alloc&) {
        reason = QStringLiteral("there is not enough memory.");
    } catch (const std::exception& e) {
        reason = QStringLiteral("an unexpected error occurred (%1).").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reason = QStringLiteral("an unexpected error occurred.");
    }
    return Process::FileResult::failure(failurePrefix + reason);
}

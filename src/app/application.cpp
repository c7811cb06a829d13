#include "app/application.h"

#include "app/messages.h"
#include "data/data_error.h"
#include "data/dm.h"

bool TovanelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const DataError& e) {
        Messages::error(e.text());
    } catch (const std::exception& e) {
        Messages::error(QString::fromUtf8(e.what()));
    }
    return false;
}

int failedLoginExitCode() { return DM().fileFailureSeen() ? 1 : 0; }

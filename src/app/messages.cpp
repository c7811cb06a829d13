#include "app/messages.h"

#include "data/data_error.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace Messages {
namespace {
Recorder* g_recorder = nullptr;

const QString kPromptTitle = QStringLiteral("提示");
const QString kErrorTitle = QStringLiteral("错误");
const QString kConfirmTitle = QStringLiteral("确认");

void show(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
}  // namespace

Recorder::Recorder() { g_recorder = this; }
Recorder::~Recorder() {
    if (g_recorder == this) g_recorder = nullptr;
}

void prompt(const QString& text, QWidget* parent) {
    if (g_recorder) {
        g_recorder->shown.push_back({Kind::Prompt, kPromptTitle, text});
        return;
    }
    show(QMessageBox::Information, kPromptTitle, text, parent);
}

void error(const QString& text, QWidget* parent) {
    if (g_recorder) {
        g_recorder->shown.push_back({Kind::Error, kErrorTitle, text});
        return;
    }
    show(QMessageBox::Critical, kErrorTitle, text, parent);
}

bool confirm(const QString& text, bool defaultNo, QWidget* parent) {
    if (g_recorder) {
        g_recorder->shown.push_back({Kind::Confirm, kConfirmTitle, text, defaultNo});
        if (!g_recorder->answers.isEmpty()) return g_recorder->answers.takeFirst();
        return g_recorder->defaultAnswer;
    }
    QMessageBox box(QMessageBox::Information, kConfirmTitle, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes;
}

bool guarded(QWidget* parent, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const DataError& e) {
        error(e.text(), parent);
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()), parent);
    }
    return false;
}

}  // namespace Messages

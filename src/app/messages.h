#pragma once
// Every message box of the program goes through here: prompt "提示", error "错误", confirm "确认".
// A Recorder replaces the boxes while it lives, so tests can see what would have been shown.
#include <QString>
#include <QVector>
#include <functional>

class QWidget;

namespace Messages {

enum class Kind { Prompt, Error, Confirm };

struct Shown {
    Kind kind;
    QString title;
    QString text;
    bool defaultNo = false;
};

void prompt(const QString& text, QWidget* parent = nullptr);
void error(const QString& text, QWidget* parent = nullptr);
// Yes/No question; true for Yes. defaultNo makes No the default button (deletions).
bool confirm(const QString& text, bool defaultNo = false, QWidget* parent = nullptr);

class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    QVector<Shown> shown;
    // Answers handed to confirm() in turn; when they run out, defaultAnswer is used.
    QVector<bool> answers;
    bool defaultAnswer = true;

    QString lastText() const { return shown.isEmpty() ? QString() : shown.back().text; }
    void clear() { shown.clear(); }
};

// Runs body; a data-layer failure inside it becomes an "错误" box instead of escaping into
// the event loop. Returns false when it failed.
bool guarded(QWidget* parent, const std::function<void()>& body);

}  // namespace Messages

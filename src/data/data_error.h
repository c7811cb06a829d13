#pragma once
#include <QString>
#include <stdexcept>

// Raised by the data layer for every failure a statement can meet (missing file, bad SQL,
// unknown column, unattached query). Windows catch it and show its text in an error box.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message)
        : std::runtime_error(message.toStdString()), text_(message) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

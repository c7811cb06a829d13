#pragma once
#include <QString>
#include <stdexcept>

// Raised by the data layer for every failure a statement can meet (missing file, bad SQL,
// unknown column, unattached query). Windows catch it and show its text in an error box.
class DataError : public std::runtime_error {
public:
    // ServerLost: the database server could not be reached or went away; the next statement
    // connects again.
    enum class Kind { Other, ServerLost };
    explicit DataError(const QString& message, Kind kind = Kind::Other)
        : std::runtime_error(message.toStdString()), text_(message), kind_(kind) {}
    const QString& text() const { return text_; }
    Kind kind() const { return kind_; }
    bool serverLost() const { return kind_ == Kind::ServerLost; }

private:
    QString text_;
    Kind kind_;
};

#pragma once
// TfenggeFm "选择建议书风格": the sixteen styles with a preview picture of the focused one.
#include "app/parent_form.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

class TfenggeFm : public TParentFm {
    Q_OBJECT
public:
    explicit TfenggeFm(QWidget* parent = nullptr);

    static const QStringList& styleNames();  // 风格一 … 风格十六

    // Sets StyleName from the focused style and closes; nothing happens with none focused.
    void confirm();
    void showPicture();

    QString StyleName;
    QTreeWidget* TreeList1;
    QLabel* Image1;
    QPushButton *btnOk, *btnCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The confirmed style name, empty when cancelled.
QString ChooseStyle(QWidget* parent = nullptr);

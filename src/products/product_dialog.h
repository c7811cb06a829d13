#pragma once
// The one product dialog widget: renders any declaration, binds its controls to a
// ProductSession and shows the session's messages. Embedded by the product picker.
#include "products/product_session.h"
#include "plan/insu_rec.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;

namespace Products {

class ProductDialog : public QWidget {
    Q_OBJECT
public:
    // Reads InsuredAge, InsuredSex and CompanyIndex, as the dialogs do when they are shown; a
    // waiver starts with the basket's main premium. A successful OK sets ProductAdded.
    ProductDialog(const ProductDecl& decl, Basket* basket, QWidget* parent = nullptr);
    ProductDialog(const ProductDecl& decl, Basket* basket, const QuoteContext& context, QWidget* parent = nullptr);

    const QString& dialogClass() const { return session_.decl().dialogClass; }
    ProductSession& session() { return session_; }
    // The widget of a declared control (QComboBox, QLineEdit, QCheckBox or QLabel).
    QWidget* control(const QString& name) const { return widgets_.value(name); }
    QPushButton* okButton() const { return btnOk; }
    QPushButton* closeButton() const { return btnClose; }

public slots:
    void btnOkClick();
    void btnCloseClick();

signals:
    // The dialog's close action: the picker that hosts it closes (and frees it).
    void closePickerRequested();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void sync();  // session state -> widgets
    void run(const std::function<Outcome()>& action);
    void setLinkHot(QLabel* link, bool hot);

    ProductSession session_;
    Basket* basket_;
    QHash<QString, QWidget*> widgets_;
    QTabWidget* sheets_ = nullptr;  // the tab control, when the declaration has sheets
    QStringList sheetNames_;        // its pages in order
    QPushButton* btnOk = nullptr;
    QPushButton* btnClose = nullptr;
};

}  // namespace Products

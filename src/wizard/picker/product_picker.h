#pragma once
// The product picker "选择险种": the insurer's main policies or riders on the left, the
// selected product's dialog embedded on the right. One class serves all five insurers.
#include "app/parent_form.h"
#include "plan/insu_rec.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace Products {
class ProductDialog;
}

// What differs between the insurers' pickers.
struct PickerSettings {
    int companyIndex = 0;
    QString className;       // TtaikangInsuListFm, ...
    QString firstMain;       // designated first name of the main-policy list
    QString firstMainClass;  // the dialog it embeds
    QString firstRider;
    QString firstRiderClass;
};
// Settings of CompanyIndex 1..5; companyIndex 0 for any other value.
PickerSettings PickerSettingsFor(int companyIndex);

class TInsuListFm : public TParentFm {
    Q_OBJECT
public:
    TInsuListFm(int companyIndex, Basket& basket, QWidget* parent = nullptr);

    void FillProductList(int flag);
    void ShowFirstProduct();
    // Embeds the dialog of a class unless it is the one shown; false when this build has no
    // declaration for the class.
    bool EmbedProduct(const QString& dialogClass);

    void rbPriClick();
    void rbSecClick();
    void InsuNameListClick();
    // Lists the insurer's main policies and riders whose name, or its pinyin initials, hold the
    // text; an empty text brings back the list of the checked radio button.
    void SearchProducts(const QString& text);

    const PickerSettings& settings() const { return settings_; }
    Products::ProductDialog* currentProduct() const { return CurrentProduct; }
    QTreeWidget* list() const { return InsuNameList; }
    QGroupBox* group() const { return GroupBox1; }
    QRadioButton* mainButton() const { return rbPri; }
    QRadioButton* riderButton() const { return rbSec; }
    QLineEdit* searchBox() const { return search_; }
    QStringList names() const;     // the product rows of the list, in order
    QStringList sections() const;  // the headings between them while searching
    bool searching() const { return searching_; }
    bool showsMissingNote() const;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void fitProduct();
    void clearProduct();
    void showMissing(const QString& name);
    bool eventFilter(QObject* watched, QEvent* event) override;
    QStringList basketMains() const;
    void addRow(const QString& name, int flag, const QString& fitsMain);
    void addSection(const QString& title, const QString& tip = QString());
    void selectShownName();
    void clearSearch();

    PickerSettings settings_;
    Basket& basket_;
    int shownFlag_ = 0;
    bool searching_ = false;
    QLineEdit* search_ = nullptr;
    QRadioButton* rbPri = nullptr;
    QRadioButton* rbSec = nullptr;
    QTreeWidget* InsuNameList = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QWidget* InsuPanel = nullptr;
    QLabel* missingNote_ = nullptr;
    Products::ProductDialog* CurrentProduct = nullptr;
};

// Opens the picker of an insurer modally. A product dialog inside appends its lines to the
// basket, sets ProductAdded and closes the picker.
void ShowInsuListFm(int companyIndex, Basket& basket, QWidget* parent = nullptr);
void ShowtaikangInsuListFm(Basket& basket, QWidget* parent = nullptr);
void ShowtaipingInsuListFm(Basket& basket, QWidget* parent = nullptr);
void ShowpinganInsuListFm(Basket& basket, QWidget* parent = nullptr);
void ShowrenshouInsuListFm(Basket& basket, QWidget* parent = nullptr);
void ShowxinhuaInsuListFm(Basket& basket, QWidget* parent = nullptr);

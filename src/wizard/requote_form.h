#pragma once
// What changes when the insured changes: each line's old and new premium, the lines the new
// insured can no longer buy and those that cannot be priced again. The agent accepts the new
// basket or goes back to the insured the basket was priced for.
#include "app/parent_form.h"
#include "products/requote.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TRequoteFm : public TParentFm {
    Q_OBJECT
public:
    explicit TRequoteFm(const Products::BasketRequote& requote, QWidget* parent = nullptr);

    QLabel* lbHead = nullptr;
    QTableWidget* LineList = nullptr;
    QLabel* lbTotal = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnBack = nullptr;
};

// Shows the form modally; true when the agent accepts. Closing the window goes back.
bool ShowRequoteFm(const Products::BasketRequote& requote, QWidget* parent);

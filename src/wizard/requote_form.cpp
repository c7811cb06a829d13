/*
 * Shows a modal comparison of the basket before and after the insured changed: a headline, a
 * read-only four-column table of lines with old and new premium and a note, the totals, and Accept
 * and Back buttons. Every text comes from the Products requote helpers; this dialog only lays them
 * out and colours each row by its mark. ShowRequoteFm is true only when Accept closed the dialog.
 */
#include "wizard/requote_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Products::RequoteRow;

TRequoteFm::TRequoteFm(const Products::BasketRequote& requote, QWidget* parent)
    : TParentFm(QStringLiteral("被保险人已改变"), 720, 400, parent) {
    setObjectName("RequoteFm");
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);

    lbHead = new QLabel(Products::RequoteHeadline(requote), content());
    lbHead->setObjectName("lbHead");
    lbHead->setWordWrap(true);
    layout->addWidget(lbHead);

    const QVector<RequoteRow> rows = Products::RequoteRows(requote);
    // The row count is fixed here from the requote rows, with one row per line and four columns.
    LineList = new QTableWidget(static_cast<int>(rows.size()), 4, content());
    LineList->setObjectName("LineList");
    // No selection, no editing and no focus: the table is only for reading.
    LineList->setSelectionMode(QAbstractItemView::NoSelection);
    LineList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LineList->setFocusPolicy(Qt::NoFocus);
    LineList->verticalHeader()->hide();
    LineList->setShowGrid(false);
    LineList->setHorizontalHeaderLabels({QStringLiteral("险种名称"), QStringLiteral("原保费"), QStringLiteral("新保费"),
                                         QStringLiteral("说明")});
    LineList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LineList->setColumnWidth(0, 170);
    LineList->setColumnWidth(1, 76);
    LineList->setColumnWidth(2, 76);
    LineList->horizontalHeader()->setStretchLastSection(true);
    // The product's own message is the point of a refused row: it wraps rather than being cut.
    LineList->setWordWrap(true);
    LineList->setTextElideMode(Qt::ElideNone);
    // A resized column changes how notes wrap, so the row heights are measured again.
    connect(LineList->horizontalHeader(), &QHeaderView::sectionResized, LineList,
            [this] { LineList->resizeRowsToContents(); });
    for (int i = 0; i < rows.size(); ++i) {
        const RequoteRow& r = rows[i];
        QColor colour;
        // Each mark except Same gets its own colour; Same leaves the colour invalid, so those rows
        // keep the default text colour.
        switch (r.mark) {
        case RequoteRow::Mark::Removed: colour = QColor(176, 0, 0); break;
        case RequoteRow::Mark::Added: colour = QColor(0, 120, 0); break;
        case RequoteRow::Mark::Kept: colour = QColor(110, 110, 110); break;
        case RequoteRow::Mark::Changed: colour = QColor(0, 0, 160); break;
        case RequoteRow::Mark::Same: break;
        }
        const QString texts[] = {r.name, r.before, r.after, r.note};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // Premium columns are right-aligned; all cells are top-aligned, so a wrapped note
            // stays level with its row's other cells.
            if (c == 1 || c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            else item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (colour.isValid()) item->setForeground(colour);
            // Only a changed row's new premium is bold.
            if (c == 2 && r.mark == RequoteRow::Mark::Changed) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            LineList->setItem(i, c, item);
        }
    }
    // The first measuring, once every cell holds its text.
    LineList->resizeRowsToContents();
    layout->addWidget(LineList, 1);

    lbTotal = new QLabel(Products::RequoteTotals(requote), content());
    lbTotal->setObjectName("lbTotal");
    lbTotal->setStyleSheet("color: rgb(160,0,0); font-weight: bold;");
    layout->addWidget(lbTotal);

    auto* buttons = new QHBoxLayout;
    auto* hint = new QLabel(QStringLiteral("接受：险种列表换成新的保费，不能购买的险种删除。\n"
                                           "返回：被保险人的性别、年龄恢复原样，险种列表不变。"),
                            content());
    hint->setObjectName("lbHint");
    buttons->addWidget(hint, 1);
    btnAccept = new QPushButton(QStringLiteral("接受(&Y)"), content());
    btnAccept->setObjectName("btnAccept");
    btnBack = new QPushButton(QStringLiteral("返回(&N)"), content());
    btnBack->setObjectName("btnBack");
    // Neither button becomes the default when it gets focus, so Return does not press one of them.
    btnAccept->setAutoDefault(false);
    btnBack->setAutoDefault(false);
    buttons->addWidget(btnAccept, 0, Qt::AlignBottom);
    buttons->addWidget(btnBack, 0, Qt::AlignBottom);
    layout->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnBack, &QPushButton::clicked, this, &QDialog::reject);
    // Back starts with focus, so keyboard activation takes the choice that leaves the basket as it
    // is.
    btnBack->setFocus();
}

bool ShowRequoteFm(const Products::BasketRequote& requote, QWidget* parent) {
    TRequoteFm form(requote, parent);
    // Back, Escape and closing the window all give false.
    return form.exec() == QDialog::Accepted;
}

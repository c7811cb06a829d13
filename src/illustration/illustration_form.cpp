#include "illustration/illustration_form.h"

#include "app/messages.h"
#include "illustration/illustration_chart.h"
#include "plan/money_text.h"
#include "plan/plan_draft.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Illustration;

TIllustrationFm::TIllustrationFm(const QString& insuredLine, const PlanIllustration& plan, QWidget* parent)
    : TParentFm(QStringLiteral("利益演示"), 900, 660, parent) {
    setObjectName("IllustrationFm");
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);

    lbInsured = new QLabel(insuredLine, content());
    QFont bold = lbInsured->font();
    bold.setBold(true);
    lbInsured->setFont(bold);
    layout->addWidget(lbInsured);

    QStringList summary;
    for (const ProtectionItem& p : plan.summary) summary << p.text;
    lbSummary = new QLabel(QStringLiteral("保障责任：") + (summary.isEmpty() ? QStringLiteral("—") : summary.join(QStringLiteral("；"))),
                           content());
    lbSummary->setWordWrap(true);
    lbSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lbSummary);

    auto* split = new QSplitter(Qt::Vertical, content());
    const QStringList headings = RowHeadings(plan);
    gridYears = new QTableWidget(plan.rows.size(), headings.size(), split);
    gridYears->setObjectName("gridYears");
    gridYears->setHorizontalHeaderLabels(headings);
    gridYears->verticalHeader()->setVisible(false);
    gridYears->verticalHeader()->setDefaultSectionSize(gridYears->fontMetrics().height() + 8);
    gridYears->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridYears->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridYears->setAlternatingRowColors(true);
    for (int i = 0; i < plan.rows.size(); ++i) {
        const QStringList cells = RowCells(plan.rows[i], plan);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c < 2 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            gridYears->setItem(i, c, item);
        }
    }
    // A participating plan's many columns scroll; the eight of a plain plan share the width.
    if (plan.anyParticipating) {
        gridYears->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        gridYears->horizontalHeader()->setMinimumSectionSize(80);
    } else {
        gridYears->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    chartView = new QChartView(MakeChart(plan), split);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(220);
    chartView->setMinimumHeight(300);
    split->setSizes({230, 330});
    layout->addWidget(split, 1);

    lbNote = new QLabel(PlanNote(plan), content());
    lbNote->setWordWrap(true);
    lbNote->setStyleSheet(QStringLiteral("color: #7F7F7F;"));
    layout->addWidget(lbNote);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnClose = new QPushButton(QStringLiteral("关闭"), content());
    btnClose->setDefault(true);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool ShowIllustrationFm(int company, const QString& insuredName, const QString& sex, const QString& ageText,
                        const Basket& basket, QWidget* parent) {
    int age = 0;
    if (basket.isEmpty()) {
        Messages::prompt(QStringLiteral("计划中还没有险种，请先添加险种再演示利益。"), parent);
        return false;
    }
    if (!PlanDraft::ageValue(ageText, &age) || age > kLastAge) {
        Messages::prompt(QStringLiteral("请先输入被保险人的年龄(0至105岁)，再演示利益。"), parent);
        return false;
    }
    QString problem;
    const SampleBasis basis = ReadSampleBasis(company, &problem);
    if (!problem.isEmpty()) Messages::error(problem, parent);
    TIllustrationFm form(InsuredLine(insuredName, sex, QString::number(age)), IllustratePlan(basket, age, sex, basis), parent);
    form.exec();
    return true;
}

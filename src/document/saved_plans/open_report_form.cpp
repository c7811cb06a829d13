#include "document/saved_plans/open_report_form.h"

#include "app/messages.h"
#include "data/data_error.h"
#include "data/globals.h"
#include "document/saved_plans/saved_plan_models.h"
#include "plan/plan_storage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QTableView* makeGrid(QWidget* parent, const char* name) {
    auto* g = new QTableView(parent);
    g->setObjectName(name);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setAlternatingRowColors(true);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setHighlightSections(false);
    g->setWordWrap(false);
    return g;
}
}  // namespace

TOpenReportFm::TOpenReportFm(Basket& basket, QWidget* parent)
    : TParentFm(QStringLiteral("打开计划书"), 640, 470, parent), basket_(basket), company_(CompanyIndex) {
    setObjectName("OpenReportFm");
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    plans_ = new SavedPlanListModel(this);
    ReportDbGrid = makeGrid(content(), "ReportDbGrid");
    ReportDbGrid->setModel(plans_);
    ReportDbGrid->setColumnHidden(SavedPlanListModel::ColID, true);
    ReportDbGrid->horizontalHeader()->setSortIndicator(SavedPlanListModel::ColShijian, Qt::AscendingOrder);
    ReportDbGrid->setSortingEnabled(true);
    QHeaderView* ph = ReportDbGrid->horizontalHeader();
    ph->resizeSection(SavedPlanListModel::ColShijian, 170);
    ph->resizeSection(SavedPlanListModel::ColHoldName, 150);
    ph->resizeSection(SavedPlanListModel::ColInsurantName, 150);
    ph->setStretchLastSection(true);
    layout->addWidget(ReportDbGrid, 3);

    lines_ = new PlanLineModel(this);
    InsuListDbGrid = makeGrid(content(), "InsuListDbGrid");
    InsuListDbGrid->setModel(lines_);
    InsuListDbGrid->setColumnHidden(PlanLineModel::ColSID, true);
    QHeaderView* lh = InsuListDbGrid->horizontalHeader();
    lh->resizeSection(PlanLineModel::ColInsuName, 170);
    for (int c : {PlanLineModel::ColAmount, PlanLineModel::ColInsuTerm, PlanLineModel::ColPayTerm,
                  PlanLineModel::ColPayMethod})
        lh->resizeSection(c, 70);
    lh->setStretchLastSection(true);
    layout->addWidget(InsuListDbGrid, 2);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    edName = new QLineEdit(content());
    edName->setObjectName("edName");
    edName->setToolTip(QStringLiteral("在此输入要查询的投保人姓名"));
    edName->setPlaceholderText(QStringLiteral("在此输入要查询的投保人姓名"));
    bottom->addWidget(edName, 1);
    btnFind = new QPushButton(QStringLiteral("快速查找"), content());
    btnOpen = new QPushButton(QStringLiteral("打开建议书"), content());
    TbDel = new QPushButton(QStringLiteral("删除建议书"), content());
    TbClose = new QPushButton(QStringLiteral("取消"), content());
    btnFind->setObjectName("btnFind");
    btnOpen->setObjectName("btnOpen");
    TbDel->setObjectName("TbDel");
    TbClose->setObjectName("TbClose");
    for (QPushButton* b : {btnFind, btnOpen, TbDel, TbClose}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(84);
        bottom->addWidget(b);
    }
    layout->addLayout(bottom);

    connect(btnFind, &QPushButton::clicked, this, &TOpenReportFm::btnFindClick);
    connect(edName, &QLineEdit::returnPressed, this, &TOpenReportFm::btnFindClick);
    connect(btnOpen, &QPushButton::clicked, this, &TOpenReportFm::btnOpenClick);
    connect(TbDel, &QPushButton::clicked, this, &TOpenReportFm::TbDelClick);
    connect(TbClose, &QPushButton::clicked, this, &TOpenReportFm::TbCloseClick);
    // A header click re-sorts the list; the first plan of the new order becomes the focused one.
    connect(ph, &QHeaderView::sortIndicatorChanged, this, [this] {
        focusFirstPlan();
        ReportDbGridClick();
    });
    connect(ReportDbGrid, &QTableView::doubleClicked, this, &TOpenReportFm::ReportDbGridDblClick);
    // A click and a keyboard move both change the focused plan.
    connect(ReportDbGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TOpenReportFm::ReportDbGridClick);
}

void TOpenReportFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

int TOpenReportFm::focusedRow() const {
    const QModelIndex i = ReportDbGrid->currentIndex();
    return i.isValid() && i.row() < plans_->rowCount() ? i.row() : -1;
}

void TOpenReportFm::focusRow(int row) {
    ReportDbGrid->setCurrentIndex(plans_->index(row, SavedPlanListModel::ColShijian));
}

void TOpenReportFm::focusFirstPlan() {
    if (plans_->rowCount() == 0) return;
    // Quietly: the caller shows the lines once.
    const QSignalBlocker block(ReportDbGrid->selectionModel());
    ReportDbGrid->setCurrentIndex(plans_->index(0, SavedPlanListModel::ColShijian));
    ReportDbGrid->selectRow(0);
}

// Loading failures keep what the grids showed (the list is only a view of the database); only
// a server that cannot be reached is said, since the list would otherwise just look empty.
void TOpenReportFm::showPlans(const QString& holderText) {
    try {
        plans_->setPlans(PlanStorage::find(company_, holderText));
    } catch (const DataError& e) {
        if (e.serverLost()) Messages::error(e.text(), this);
        return;
    } catch (const std::exception&) {
        return;
    }
    focusFirstPlan();
    const int row = focusedRow();
    if (row >= 0)
        showLines(plans_->plan(row).ID);
    else
        lines_->setLines({});
}

void TOpenReportFm::showLines(int planId) {
    try {
        lines_->setLines(PlanStorage::lines(company_, planId));
    } catch (const DataError& e) {
        if (e.serverLost()) Messages::error(e.text(), this);
    } catch (const std::exception&) {
    }
}

void TOpenReportFm::FormShow() { showPlans(QString()); }

void TOpenReportFm::ReportDbGridClick() {
    const int row = focusedRow();
    if (row >= 0) showLines(plans_->plan(row).ID);
}

void TOpenReportFm::ReportDbGridDblClick() { btnOpenClick(); }

void TOpenReportFm::btnFindClick() {
    const QString name = edName->text().trimmed();
    if (name.isEmpty()) {
        Messages::prompt(QStringLiteral("请输入要查找的投保人姓名！"), this);
        edName->setFocus();
        return;
    }
    showPlans(name);
}

void TOpenReportFm::btnOpenClick() {
    const int row = focusedRow();
    if (row < 0) return;
    const int id = plans_->plan(row).ID;
    // The basket changes only when the lines could be read.
    Messages::guarded(this, [&] {
        Basket opened = PlanStorage::lines(company_, id);
        basket_ = opened;
        OpenedPlanID = id;
        accept();
    });
}

void TOpenReportFm::TbDelClick() {
    const int row = focusedRow();
    if (row < 0) return;
    const SavedPlan plan = plans_->plan(row);
    const QString question =
        QStringLiteral("你确定要删除 ") + plan.shijianText().trimmed() + QStringLiteral(" 的这份计划书吗?");
    if (!Messages::confirm(question, true, this)) return;
    if (Messages::guarded(this, [&] { PlanStorage::remove(company_, plan.ID); })) FormShow();
}

void TOpenReportFm::TbCloseClick() { reject(); }

int ShowOpenReportFm(Basket& basket) {
    return showModal<TOpenReportFm>([](const TOpenReportFm& f) { return f.OpenedPlanID; }, basket);
}

#include "document/saved_plans/saved_plan_models.h"

#include "plan/money_text.h"

#include <algorithm>

void SavedPlanListModel::setPlans(QVector<SavedPlan> plans) {
    beginResetModel();
    plans_ = std::move(plans);
    if (sortColumn_ != ColShijian || sortOrder_ != Qt::AscendingOrder) sortRows();
    endResetModel();
}

int SavedPlanListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : plans_.size(); }

int SavedPlanListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SavedPlanListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= plans_.size()) return {};
    const SavedPlan& p = plans_[index.row()];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColID: return p.ID;
        case ColShijian: return p.shijianText();
        case ColHoldName: return p.HoldName;
        case ColInsurantName: return p.InsurantName;
        case ColInsurantAge: return p.InsurantAge;
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == ColInsurantAge)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant SavedPlanListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titles[] = {"ID", "建议书制作时间", "投保人姓名", "被保险人姓名", "被保险人年龄"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(titles[section]) : QVariant();
}

void SavedPlanListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) return;
    beginResetModel();
    sortColumn_ = column;
    sortOrder_ = order;
    sortRows();
    endResetModel();
}

void SavedPlanListModel::sortRows() {
    // Ties keep time order, then the plan number: equal names list oldest first.
    auto less = [this](const SavedPlan& a, const SavedPlan& b) {
        switch (sortColumn_) {
        case ColID: return a.ID < b.ID;
        case ColHoldName: return QString::localeAwareCompare(a.HoldName, b.HoldName) < 0;
        case ColInsurantName: return QString::localeAwareCompare(a.InsurantName, b.InsurantName) < 0;
        case ColInsurantAge: return a.InsurantAge < b.InsurantAge;
        default: return a.shijian != b.shijian ? a.shijian < b.shijian : a.ID < b.ID;
        }
    };
    if (sortOrder_ == Qt::AscendingOrder)
        std::stable_sort(plans_.begin(), plans_.end(), less);
    else
        std::stable_sort(plans_.begin(), plans_.end(), [&](const SavedPlan& a, const SavedPlan& b) { return less(b, a); });
}

void PlanLineModel::setLines(Basket lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int PlanLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lines_.size(); }

int PlanLineModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant PlanLineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= lines_.size()) return {};
    const TInsuRec& r = lines_[index.row()];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColInsuName: return r.InsuName;
        case ColAmount: return r.Amount;
        case ColInsuTerm: return r.InsuTerm;
        case ColPayTerm: return r.PayTerm;
        case ColPayMethod: return r.PayMethod;
        case ColFee: return MoneyText(r.Fee);
        case ColSID: return r.SID;
        }
    }
    if (role == Qt::TextAlignmentRole && (index.column() == ColFee || index.column() == ColAmount))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PlanLineModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titles[] = {"险种名称", "保额", "保险期间", "缴费期间", "缴费方式", "保费", "SID"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(titles[section]) : QVariant();
}

#pragma once
// Table models behind the browser's two grids: the saved plans and one plan's lines.
#include "plan/insu_rec.h"
#include "plan/plan_storage.h"

#include <QAbstractTableModel>
#include <QVector>

class SavedPlanListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColID, ColShijian, ColHoldName, ColInsurantName, ColInsurantAge, ColumnCount };
    using QAbstractTableModel::QAbstractTableModel;

    // Rows arrive sorted by time; another sort chosen by a header click is kept across reloads.
    void setPlans(QVector<SavedPlan> plans);
    const SavedPlan& plan(int row) const { return plans_[row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void sortRows();
    QVector<SavedPlan> plans_;
    int sortColumn_ = ColShijian;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

class PlanLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColInsuName, ColAmount, ColInsuTerm, ColPayTerm, ColPayMethod, ColFee, ColSID, ColumnCount };
    using QAbstractTableModel::QAbstractTableModel;

    void setLines(Basket lines);
    const Basket& lines() const { return lines_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Basket lines_;
};

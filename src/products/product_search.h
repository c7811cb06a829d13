#pragma once
// Finding a product in the picker by part of its name or by the pinyin initials of its name,
// and which riders belong with the plan's main policy. No widgets: the picker only shows it.
#include "plan/insu_rec.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace Products {

// The first letters of the name's syllables: a Chinese character gives its reading's initial,
// a Latin letter or digit stays as itself (lower case), anything else is dropped.
// "世纪泰康住院医疗" → "sjtkzyyl", "子女教育保险(A)" → "znjybxa".
QString PinyinInitials(const QString& name);

// The name holds the query (case ignored), or its initials do; blanks in the query are ignored.
// An empty query matches every name.
bool NameMatches(const QString& name, const QString& query);

// A rider carries the main's name: 附加世纪泰康住院医疗(费用型) rides on 世纪泰康住院医疗,
// 附加意外伤害医疗保险(2002) on 意外伤害保险(2002). Every other rider of the insurer may be
// attached too; these are the ones made for that main.
bool RiderFitsMain(const QString& rider, const QString& main);

// A row of the picker: a product name, main policy (flag 0) or rider (flag 1).
struct PickerRow {
    QString name;
    int flag = 0;
    QString fitsMain;  // a rider made for this main policy of the basket; empty: none
    bool operator==(const PickerRow& o) const { return name == o.name && flag == o.flag && fitsMain == o.fitsMain; }
};

// The picker names of the basket's main policies, in basket order, each once. A line is a main
// policy when its name, or a picker name of the dialog that made it, is on the main list.
QStringList BasketMainNames(int company, const Basket& basket, const QStringList& mainNames);

// The rows of the given main and rider names that match the query: the main policies in their
// order, then the riders made for one of `mains` (in rider order), then the other riders.
QVector<PickerRow> PickerRows(const QStringList& mainNames, const QStringList& riderNames, const QString& query,
                              const QStringList& mains);

}  // namespace Products

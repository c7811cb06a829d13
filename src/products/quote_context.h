#pragma once
// What a quote is for: the insurer, the insured and the plan's basket so far. The engine takes
// it as given and reads no process state, so two quotes can run side by side.
#include "plan/insu_rec.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace Products {

struct Insured {
    int age = -1;  // -1: not known (a plan opened without an age)
    QString sex;
    bool operator==(const Insured& o) const { return age == o.age && sex == o.sex; }
    bool operator!=(const Insured& o) const { return !(*this == o); }
};

struct QuoteContext {
    int company = 0;  // 1 Taikang, 2 Taiping, 3 Ping An, 4 China Life, 5 New China
    Insured insured;
    Basket basket;  // the plan's lines so far: a waiver starts from their main premium
};

// The names the insurer's picker lists (D_InsuName in table order): flag 0 the main policies,
// 1 the riders. DataError when the database fails.
QStringList PickerNames(int company, int flag);

// What the basket's main policies cost in a year: a line is a main policy when its name, or a
// picker name of the dialog that made it, is on the main list.
double BasketMainPremium(int company, const Basket& basket);

// The lines that go when line `index` is deleted, in basket order and without it: the free
// lines its own OK brought along, and, when it is the basket's last main policy, every rider
// with the lines that came with them (a rider is never sold alone). Lines whose product the
// insurer's lists do not name stay. DataError when the database fails.
QVector<int> LinesGoingWith(int company, const Basket& basket, int index);

}  // namespace Products

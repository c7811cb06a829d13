#pragma once
// Show procedures of the reference windows: each creates its window, shows it modally and
// frees it. The web engine starts with the first of them.
#include <QString>

class TViewInsuFm;
class TViewLawFm;
class TNavigeFm;

extern TViewInsuFm* ViewInsuFm;
extern TViewLawFm* ViewLawFm;
extern TNavigeFm* NavigeFm;

void ShowViewInsuFm();
void ShowViewLawFm();
// key: "" for the overview, or one of the eleven section keys ("education" … "Moneyschool").
void ShowNavigeFm(const QString& key);

#pragma once
class QApplication;
// Font and colours of the whole program (one style sheet).
void applyAppearance(QApplication& app);

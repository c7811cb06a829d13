#pragma once
// The "理财工具" menu: five modal calculators and the digital calculator.
class QWidget;

void ShowSavingCalcFm();
void ShowLoanCalcFm();
void ShowEduCalcFm();
void ShowTaxCalcFm();
void ShowForCalcFm();
// Starts the calculator program, or says that none is installed.
void RunDigitalCalculator(QWidget* parent = nullptr);

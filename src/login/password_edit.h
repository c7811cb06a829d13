#pragma once
// The password boxes of the login and user windows: typed characters show as "*", not the
// style's dot.
class QLineEdit;

void makePasswordEdit(QLineEdit* edit);

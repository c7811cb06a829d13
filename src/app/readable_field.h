#pragma once
// A locked field still has to be read: while a line edit is read-only or disabled it shows black
// text on light grey, where the style would grey its text out on grey or show it like a field
// to type into. Follows the field as it is locked and unlocked.
class QLineEdit;
void keepReadableWhenLocked(QLineEdit* field);

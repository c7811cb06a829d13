#pragma once
// Hands the main window the plan forms this build has.
void registerWizards();

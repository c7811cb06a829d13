#include "data/globals.h"

QString AppPath;
int CompanyIndex = 0;
int InsuredAge = 0;
QString InsuredSex;
bool ProductAdded = false;
QString LoginUserName;

#pragma once
// Process-wide values shared by the subsystems (who sets and who reads each: see the data module).
#include <QString>

extern QString AppPath;        // folder of the executable, with a trailing '/'
extern int CompanyIndex;       // 1 Taikang, 2 Taiping, 3 Ping An, 4 China Life, 5 New China, 6 Pacific
extern int InsuredAge;         // set by the plan form's add action for the product dialogs
extern QString InsuredSex;     // "男" or "女"
extern bool ProductAdded;      // set by a product dialog after it appended a basket line
extern QString LoginUserName;  // UserName of the single user, read when the login window is shown

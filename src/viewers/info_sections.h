#pragma once
// The information browser's sections: the menu entry, its section key and its start page
// under the program folder. Keys compare exactly (case matters).
#include <QString>
#include <QVector>

struct InfoSection {
    QString caption;    // menu entry ("信息总汇", "教育", ...)
    QString key;        // section key; empty for the overview
    QString startPage;  // relative to AppPath, '/' separated
    bool newGroup = false;  // menus set it apart from the entry before it
};

// The folder of all information pages, relative to AppPath, '/' at the end; the browser
// shows nothing outside it.
QString infoRootFolder();

// The overview first, then the eleven topics in menu order; every menu of them is built from
// this list (the topics and the two on managing money each start a group).
const QVector<InfoSection>& infoSections();

// The start page of a key, relative to AppPath; empty when the key is not in the table.
QString infoStartPage(const QString& key);

#include "viewers/info_sections.h"

QString infoRootFolder() { return QStringLiteral("info/info/"); }

const QVector<InfoSection>& infoSections() {
    static const QVector<InfoSection> all = [] {
        QVector<InfoSection> v{{QStringLiteral("信息总汇"), QString(), infoRootFolder() + QStringLiteral("index.htm")}};
        struct Topic {
            const char* caption;
            const char* key;
            bool newGroup;
        };
        const Topic topics[] = {
            {"教育", "education", true}, {"汽车", "auto", false},     {"银行", "bank", false},
            {"股票", "stock", false},    {"基金", "fund", false},     {"债券", "bond", false},
            {"外汇", "forex", false},    {"房地产", "house", false},  {"个人税务", "tax", false},
            {"理财技巧", "strategy", true}, {"理财学校", "Moneyschool", false}};
        for (const Topic& t : topics)
            v.push_back({QString::fromUtf8(t.caption), QString::fromLatin1(t.key),
                         infoRootFolder() + QStringLiteral("%1/index.htm").arg(QLatin1String(t.key)), t.newGroup});
        return v;
    }();
    return all;
}

QString infoStartPage(const QString& key) {
    for (const InfoSection& s : infoSections())
        if (s.key == key) return s.startPage;  // QString == is case-sensitive
    return QString();
}

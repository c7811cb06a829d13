#include "viewers/info_sections.h"

QString infoRootFolder() { return QStringLiteral("info/info/"); }

const QVector<InfoSection>& infoSections() {
    static const QVector<InfoSection> all = [] {
        QVector<InfoSection> v{{QStringLiteral("信息总汇"), QString(), infoRootFolder() + QStringLiteral("index.htm")}};
        const std::pair<const char*, const char*> topics[] = {
            {"教育", "education"}, {"汽车", "auto"},      {"银行", "bank"},
            {"股票", "stock"},     {"基金", "fund"},      {"债券", "bond"},
            {"外汇", "forex"},     {"房地产", "house"},   {"个人税务", "tax"},
            {"理财技巧", "strategy"}, {"理财学校", "Moneyschool"}};
        for (const auto& [caption, key] : topics)
            v.push_back({QString::fromUtf8(caption), QString::fromLatin1(key),
                         infoRootFolder() + QStringLiteral("%1/index.htm").arg(QLatin1String(key))});
        return v;
    }();
    return all;
}

QString infoStartPage(const QString& key) {
    for (const InfoSection& s : infoSections())
        if (s.key == key) return s.startPage;  // QString == is case-sensitive
    return QString();
}

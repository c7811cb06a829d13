/*
 * Name matching for the picker. A name matches a query as a substring or through its pinyin
 * initials. PinyinInitials builds those initials from a small table of phrase readings and from
 * ICU's Han-Latin transliteration, one character at a time. RiderFitsMain compares a rider against
 * a main name stripped down by CoreName, BasketMainNames finds the basket's main names, and
 * PickerRows puts riders made for those mains right after the main policies.
 */
#include "products/product_search.h"

#include "products/catalogue.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <memory>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace Products {

namespace {

// Where ICU's one reading per character is not the one the product name means.
struct Reading {
    const char16_t* phrase;
    const char16_t* initials;
};
// This table is checked before ICU at every position, so a listed phrase replaces the readings of
// both its characters.
constexpr Reading kReadings[] = {
    {u"长乐", u"cl"},  // 世纪长乐: cháng lè, ICU reads 长 zhǎng
    {u"长安", u"ca"},  // 世纪长安: cháng ān
    {u"给付", u"jf"},  // 提前给付: jǐ fù, ICU reads 给 gěi
};

// The initial of one Han character as ICU reads it; cached, the transliterator is slow to make.
QChar HanInitial(char32_t c) {
    // The mutex guards the cache and the lazily made transliterator, which every call shares. If
    // creation fails, the pointer stays null and the character caches a null initial, which
    // PinyinInitials drops.
    static QMutex mutex;
    static QHash<char32_t, QChar> cache;
    static std::unique_ptr<icu::Transliterator> toLatin;
    const QMutexLocker lock(&mutex);
    if (auto it = cache.constFind(c); it != cache.constEnd()) return *it;
    if (!toLatin) {
        UErrorCode status = U_ZERO_ERROR;
        toLatin.reset(icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) toLatin.reset();
    }
    QChar initial;
    if (toLatin) {
        icu::UnicodeString text(static_cast<UChar32>(c));
        toLatin->transliterate(text);
        std::u16string latin(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<size_t>(text.length()));
        // "ān" → "a": the base letter of the first character.
        const QString plain = QString::fromStdU16String(latin).normalized(QString::NormalizationForm_D);
        if (!plain.isEmpty() && plain.at(0).isLetter() && plain.at(0).unicode() < 128) initial = plain.at(0).toLower();
    }
    cache.insert(c, initial);
    return initial;
}

QString WithoutBrackets(const QString& name) {
    // Removes each bracketed part, ASCII and full-width brackets alike, so "意外伤害保险(2002)" becomes
    // "意外伤害保险".
    static const QRegularExpression brackets(QStringLiteral("[(（][^)）]*[)）]"));
    return QString(name).remove(brackets);
}

// The main's own name: no brackets, no trailing variant letter or digits, no "保险".
QString CoreName(const QString& main) {
    static const QRegularExpression variant(QStringLiteral("[A-Za-z0-9]+$"));
    QString core = WithoutBrackets(main).remove(variant);
    if (core.endsWith(QStringLiteral("保险"))) core.chop(2);
    return core;
}

}  // namespace

QString PinyinInitials(const QString& name) {
    QString out;
    const QList<uint> codes = name.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        bool overridden = false;
        for (const Reading& r : kReadings) {
            const QString phrase = QString::fromUtf16(r.phrase);
            if (QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()) + i,
                                  std::min<qsizetype>(phrase.size(), codes.size() - i)) == phrase) {
                out += QString::fromUtf16(r.initials);
                i += phrase.size() - 1;
                overridden = true;
                break;
            }
        }
        if (overridden) continue;
        const char32_t c = codes[i];
        // ASCII punctuation and brackets are dropped here. Characters above ASCII that are not Han
        // fall through both branches and are dropped too.
        if (c < 128) {
            const QChar ascii(static_cast<char16_t>(c));
            if (ascii.isLetterOrNumber()) out += ascii.toLower();
        } else if (QChar::script(c) == QChar::Script_Han) {
            const QChar initial = HanInitial(c);
            if (!initial.isNull()) out += initial;
        }
    }
    return out;
}

bool NameMatches(const QString& name, const QString& query) {
    QString q = query;
    q.remove(QRegularExpression(QStringLiteral("\\s")));
    // Whitespace is stripped first, so a blank query matches everything. The substring test comes
    // first; "sjtk" then matches 世纪泰康住院医疗 through its initials.
    if (q.isEmpty()) return true;
    if (name.contains(q, Qt::CaseInsensitive)) return true;
    return PinyinInitials(name).contains(q.toLower());
}

bool RiderFitsMain(const QString& rider, const QString& main) {
    const QString core = CoreName(main);
    // A core under two characters never fits, and a name equal to its main is not its rider.
    // Example: 意外伤害保险(2002) has core 意外伤害, which is found in 附加意外伤害医疗保险(2002).
    if (core.size() < 2 || rider == main) return false;
    return WithoutBrackets(rider).contains(core);
}

QStringList BasketMainNames(int company, const Basket& basket, const QStringList& mainNames) {
    QStringList out;
    auto add = [&](const QString& name) {
        if (!out.contains(name)) out << name;
    };
    for (const TInsuRec& line : basket) {
        // A line whose own name is on the list counts directly. Otherwise the first picker name of
        // its dialog class that is on the list stands for it, and a line with neither is skipped.
        if (mainNames.contains(line.InsuName)) {
            add(line.InsuName);
            continue;
        }
        if (const ProductDecl* d = FindByClass(company, line.DialogClass)) {
            for (const QString& name : d->pickerNames) {
                if (mainNames.contains(name)) {
                    add(name);
                    break;
                }
            }
        }
    }
    return out;
}

QVector<PickerRow> PickerRows(const QStringList& mainNames, const QStringList& riderNames, const QString& query,
                              const QStringList& mains) {
    QVector<PickerRow> rows;
    for (const QString& name : mainNames) {
        if (NameMatches(name, query)) rows.append({name, 0, {}});
    }
    QVector<PickerRow> others;
    for (const QString& name : riderNames) {
        if (!NameMatches(name, query)) continue;
        QString fits;
        // Only the first main a rider fits is kept in fitsMain. A rider that fits none goes to the
        // others, which are appended after every fitting rider.
        for (const QString& main : mains) {
            if (RiderFitsMain(name, main)) {
                fits = main;
                break;
            }
        }
        (fits.isEmpty() ? others : rows).append({name, 1, fits});
    }
    rows += others;
    return rows;
}

}  // namespace Products

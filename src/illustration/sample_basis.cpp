#include "illustration/sample_basis.h"

#include "data/data_error.h"
#include "data/dm.h"
#include "data/en_query.h"
#include "data/insurers.h"
#include "data/sql_dialect.h"

#include <QStringList>
#include <cmath>

namespace Illustration {

QVector<double> DefaultSurrenderCharges() {
    static const double charges[] = {0.8, 0.6, 0.45, 0.35, 0.25, 0.18, 0.12, 0.08, 0.05, 0.02};
    return QVector<double>(std::begin(charges), std::end(charges));
}

double SampleBasis::mortality(int age, bool female) const {
    if (age >= 105) return 1.0;
    const double x = female ? age - femaleSetBack : age;
    // Integral of A + B C^s over [x, x+1].
    const double integral = makehamA + gompertzB * std::pow(gompertzC, x) * (gompertzC - 1.0) / std::log(gompertzC);
    return 1.0 - std::exp(-integral);
}

double SampleBasis::illness(int age, bool female) const { return illnessBase + illnessFactor * mortality(age, female); }

double SampleBasis::disability(int age, bool female) const {
    return disabilityBase + disabilityFactor * mortality(age, female);
}

double SampleBasis::surrenderCharge(int policyYear) const {
    return policyYear >= 1 && policyYear <= surrenderCharges.size() ? surrenderCharges[policyYear - 1] : 0.0;
}

namespace {

struct Field {
    const char* name;
    double SampleBasis::*value;
    double min, max;
};
const Field kFields[] = {
    {"interest", &SampleBasis::interest, -0.05, 0.2},
    {"makehamA", &SampleBasis::makehamA, 0, 0.1},
    {"gompertzB", &SampleBasis::gompertzB, 0, 0.1},
    {"gompertzC", &SampleBasis::gompertzC, 1.0001, 2},
    {"illnessBase", &SampleBasis::illnessBase, 0, 0.1},
    {"illnessFactor", &SampleBasis::illnessFactor, 0, 10},
    {"disabilityBase", &SampleBasis::disabilityBase, 0, 0.1},
    {"disabilityFactor", &SampleBasis::disabilityFactor, 0, 10},
    {"accidentDeath", &SampleBasis::accidentDeath, 0, 0.1},
    {"regularLoading", &SampleBasis::regularLoading, 0, 0.9},
    {"singleLoading", &SampleBasis::singleLoading, 0, 0.9},
    {"dividendLow", &SampleBasis::dividendLow, 0, 0.2},
    {"dividendMid", &SampleBasis::dividendMid, 0, 0.2},
    {"dividendHigh", &SampleBasis::dividendHigh, 0, 0.2},
};

QString number(double v) { return QString::number(v, 'g', 12); }

}  // namespace

QVector<QPair<QString, QString>> SampleBasis::toRows() const {
    QVector<QPair<QString, QString>> rows;
    for (const Field& f : kFields) rows.append({QString::fromLatin1(f.name), number(this->*f.value)});
    rows.append({QStringLiteral("femaleSetBack"), QString::number(femaleSetBack)});
    QStringList charges;
    for (double c : surrenderCharges) charges << number(c);
    rows.append({QStringLiteral("surrenderCharges"), charges.join(' ')});
    return rows;
}

bool SampleBasis::fromRows(const QVector<QPair<QString, QString>>& rows, QString* error) {
    auto bad = [&](const QString& name) {
        if (error) *error = QStringLiteral("“%1”的值不是有效的数").arg(name);
        return false;
    };
    for (const auto& [name, text] : rows) {
        if (name == QLatin1String("surrenderCharges")) {
            QVector<double> charges;
            for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
                bool ok = false;
                const double c = part.toDouble(&ok);
                if (!ok || c < 0 || c > 1) return bad(name);
                charges << c;
            }
            if (charges.size() > 100) return bad(name);
            surrenderCharges = charges;
            continue;
        }
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (name == QLatin1String("femaleSetBack")) {
            if (!ok || v < 0 || v > 20) return bad(name);
            femaleSetBack = static_cast<int>(v);
            continue;
        }
        for (const Field& f : kFields) {
            if (name != QLatin1String(f.name)) continue;
            if (!ok || !(v >= f.min && v <= f.max)) return bad(name);
            this->*f.value = v;
        }
        // Names this version does not know are left for later versions.
    }
    return true;
}

SampleBasis ReadSampleBasis(int company, QString* error) {
    SampleBasis basis;
    try {
        TEnQuery q(company);
        q.RunSQL(SqlDialect::tableExistsStatement(DM().engine(company)), {QStringLiteral("TbSampleBasis")});
        if (q.AsInteger("N") == 0) return basis;
        q.RunSQL(QStringLiteral("Select Name, Value from TbSampleBasis order by Name"));
        QVector<QPair<QString, QString>> rows;
        for (; !q.Eof(); q.Next()) rows.append({q.AsString("Name"), q.AsString("Value")});
        SampleBasis read;
        QString why;
        if (read.fromRows(rows, &why)) return read;
        const Insurer* insurer = Insurers::find(company);
        if (error)
            *error = QStringLiteral("%1 的示例精算基础有误：%2；已按默认值计算。")
                         .arg(insurer ? insurer->databaseFile() : QString::number(company), why);
    } catch (const DataError& e) {
        if (error) *error = e.text();
    }
    return basis;
}

}  // namespace Illustration

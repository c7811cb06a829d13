#pragma once
// The sample actuarial basis: the model the sample rates are computed by, shipped with each
// insurer's data (table TbSampleBasis) so illustrations value cash on the same footing.
// Sample data, not an insurer's: real bases replace it by import, as real rates do.
//
// - Mortality: Gompertz-Makeham force mu(x) = A + B * C^x; women are set back some years.
//   The yearly probability is q(x) = 1 - exp(-integral of mu over the year); q = 1 from 105.
// - Critical illness incidence i(x) = base + factor * q(x); total disability likewise;
//   accidental death a constant yearly probability.
// - Interest: one yearly rate.
// - Cash value at the end of policy year t: the net premium reserve (prospective, with the
//   level net premium that the line's own benefits call for) less a surrender charge, a share
//   of the reserve that falls over the first policy years.
#include <QString>
#include <QVector>
#include <optional>

namespace Illustration {

// 0.8 in the first policy year falling to 0.02 in the tenth.
QVector<double> DefaultSurrenderCharges();

struct SampleBasis {
    double interest = 0.025;
    double makehamA = 0.0005;
    double gompertzB = 0.00003;
    double gompertzC = 1.1;
    int femaleSetBack = 4;
    double illnessBase = 0.0002, illnessFactor = 1.2;
    double disabilityBase = 0.001, disabilityFactor = 0.8;
    double accidentDeath = 0.0003;
    double regularLoading = 0.08, singleLoading = 0.03;
    // Participating lines: the yearly dividend as a share of the line's reserve, at a low, a
    // medium and a high rate. Illustrative, never guaranteed; an agency sets its insurer's rates.
    double dividendLow = 0.005, dividendMid = 0.015, dividendHigh = 0.025;
    // Share of the reserve kept back on surrender in policy years 1, 2, …; nothing after.
    QVector<double> surrenderCharges = DefaultSurrenderCharges();

    double mortality(int age, bool female) const;
    double illness(int age, bool female) const;
    double disability(int age, bool female) const;
    double surrenderCharge(int policyYear) const;

    // Name / value pairs as TbSampleBasis holds them ("interest" "0.025", "surrenderCharges"
    // "0.8 0.6 …").
    QVector<QPair<QString, QString>> toRows() const;
    // Reads rows over the defaults; false with the row's name on a value that is not a number
    // or out of range.
    bool fromRows(const QVector<QPair<QString, QString>>& rows, QString* error);
};

// The basis of an insurer's database; the defaults when the database has no basis table.
// Errors (a broken row) come back in error with the database named, and the defaults apply.
SampleBasis ReadSampleBasis(int company, QString* error);

}  // namespace Illustration

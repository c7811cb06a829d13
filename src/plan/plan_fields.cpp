/*
 * Declares each plan field once in two tables, one for the header and one for basket lines. Each
 * table is built on its first call and handed out by reference for the life of the program. The
 * draft, storage and file code loop over the entries and reach the fields through the member
 * pointers they hold. Lookups by key are linear searches, and TjihuashuRec::field uses an entry's
 * place in the table as the field's index.
 */
#include "plan/plan_fields.h"

#include "plan/plan_draft.h"
#include "plan/plan_storage.h"

#include <algorithm>

namespace {
using K = PlanField::Kind;
using H = TjihuashuRec;
using D = PlanDraft;
using S = SavedPlan;
}  // namespace

// Entry order is TjihuashuRec's, 0 to 20, which field(i) relies on. The columns are key, column,
// kind, header, draft, saved, control, bookmarks, trimmedWhenSaved and trimmedInHeader.
// InsurantAge and the two totals have a column but no saved text, so storage writes them as
// numbers. Only HoldName, InsurantName and InsurantAge are trimmed when saved, and InsurantSex,
// StyleCode and library texts are never trimmed in the header.
const std::vector<PlanField>& PlanHeaderFields() {
    // A function-local static is initialized once, on the first call, even with several threads
    // calling, and the pointers handed out stay valid.
    static const std::vector<PlanField> fields = {
        {"HoldName", "HoldName", K::Text, &H::HoldName, &D::HoldName, &S::HoldName, "edName", {"book2", "book8"}, true, true},
        {"InsurantName", "InsurantName", K::Text, &H::InsurantName, &D::InsurantName, &S::InsurantName, "edName1", {}, true, true},
        {"InsurantSex", "InsurantSex", K::Text, &H::InsurantSex, &D::InsurantSex, &S::InsurantSex, "cbSex1", {}, false, false},
        {"InsurantAge", "InsurantAge", K::Age, &H::InsurantAge, &D::InsurantAge, nullptr, "edAge1", {}, true, true},
        {"StyleCode", "fengge", K::Style, &H::StyleCode, &D::fengge, &S::fengge, "edFengge", {}, false, false},
        {"PlanTitle", "Title", K::Text, &H::PlanTitle, &D::PlanTitle, &S::Title, "cbTitle", {"book1"}, false, true},
        {"YinyanTitle", "yinyan", K::LibraryTitle, &H::YinyanTitle, &D::YinyanTitle, &S::yinyan, "cbYinyan", {}, false, true},
        {"YinyanText", nullptr, K::LibraryText, &H::YinyanText, &D::YinyanText, nullptr, "edyinyan", {"book9"}, false, false},
        {"HuabaoxianTitle", "huabaoxian", K::LibraryTitle, &H::HuabaoxianTitle, &D::HuabaoxianTitle, &S::huabaoxian,
         "cbhuabaoxian", {}, false, true},
        {"HuabaoxianText", nullptr, K::LibraryText, &H::HuabaoxianText, &D::HuabaoxianText, nullptr, "edhuabaoxian",
         {"book19"}, false, false},
        {"JieshuyuTitle", "jieshuyu", K::LibraryTitle, &H::JieshuyuTitle, &D::JieshuyuTitle, &S::jieshuyu, "cbjieshuyu", {},
         false, true},
        {"JieshuyuText", nullptr, K::LibraryText, &H::JieshuyuText, &D::JieshuyuText, nullptr, "edjieshuyu", {"book13"},
         false, false},
        {"AgentCall", "Call", K::Text, &H::AgentCall, &D::AgentCall, &S::Call, "cbCall", {"book3", "book14"}, false, true},
        {"TelCall", "TelName", K::Text, &H::TelCall, &D::TelCall, &S::TelName, "cbTelName", {"book5", "book16"}, false, true},
        {"TelNumber", "Tel", K::Text, &H::TelNumber, &D::TelNumber, &S::Tel, "cbTel", {"book6", "book17"}, false, true},
        {"InsuCharTitle", "InsuChar", K::LibraryTitle, &H::InsuCharTitle, &D::InsuCharTitle, &S::InsuChar, "cbInsuChar", {},
         false, true},
        {"InsuCharText", nullptr, K::LibraryText, &H::InsuCharText, &D::InsuCharText, nullptr, "edInsuChar", {"book11"},
         false, false},
        {"CompanyAbout", nullptr, K::InsurerFact, &H::CompanyAbout, nullptr, nullptr, nullptr, {}, false, false},
        {"CompanyAddress", nullptr, K::InsurerFact, &H::CompanyAddress, nullptr, nullptr, nullptr, {"book7"}, false, false},
        {"TotalFeeText", "TotalFee", K::Total, &H::TotalFeeText, nullptr, nullptr, nullptr, {}, false, false},
        {"MonthFeeText", "MonthFee", K::Total, &H::MonthFeeText, nullptr, nullptr, nullptr, {}, false, false},
    };
    return fields;
}

// Matches the plan-file key exactly, case included, never the column: "StyleCode" is found,
// "fengge" gives nullptr.
const PlanField* PlanHeaderField(const QString& key) {
    const auto& fields = PlanHeaderFields();
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const PlanField& f) { return key == QLatin1String(f.key); });
    return it == fields.end() ? nullptr : &*it;
}

// vector::at throws std::out_of_range outside 0 to 20; a negative i wraps to a huge size_t and
// throws too.
QString& TjihuashuRec::field(int i) { return this->*(PlanHeaderFields().at(size_t(i)).header); }
const QString& TjihuashuRec::field(int i) const { return this->*(PlanHeaderFields().at(size_t(i)).header); }

const std::vector<LineField>& PlanLineFields() {
    using L = LineField::Kind;
    using R = TInsuRec;
    // Order is TbReport's. SID and Fee are numbers and carry no text pointer, and the three later
    // columns are skipped where a table lacks them.
    static const std::vector<LineField> fields = {
        {"SID", L::PlanNumber, nullptr, false},
        {"InsuName", L::Text, &R::InsuName, false},
        {"Amount", L::Text, &R::Amount, false},
        {"InsuTerm", L::Text, &R::InsuTerm, false},
        {"PayTerm", L::Text, &R::PayTerm, false},
        {"PayMethod", L::Text, &R::PayMethod, false},
        {"Fee", L::Money, nullptr, false},
        {"Benefit", L::Text, &R::Benefit, false},
        {"InsuChar", L::Text, &R::InsuChar, false},
        {"DialogClass", L::Optional, &R::DialogClass, true},
        {"Inputs", L::Object, &R::Inputs, true},
        {"Flows", L::Object, &R::Flows, true},
    };
    return fields;
}

// The key is both the plan-file name and the TbReport column, matched exactly.
const LineField* PlanLineField(const QString& key) {
    const auto& fields = PlanLineFields();
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const LineField& f) { return key == QLatin1String(f.key); });
    return it == fields.end() ? nullptr : &*it;
}

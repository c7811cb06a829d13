// tovanel-cli plans: save, list, show and delete saved plans with the program's storage code.
#include "cli/commands.h"
#include "data/data_error.h"
#include "data/insurers.h"
#include "plan/plan_draft.h"
#include "plan/plan_storage.h"
#include "plan/plan_storage_json.h"
#include "wizard/plan_controller.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {

bool companyOption(const QStringList& args, int& company) {
    bool ok = false;
    company = Cli::option(args, "--company").toInt(&ok);
    if (ok && Insurers::withWizard(company)) return true;
    Cli::fail("--company must be 1 to 5");
    return false;
}

bool idOption(const QStringList& args, int& id) {
    bool ok = false;
    id = Cli::option(args, "--id").toInt(&ok);
    if (ok && id > 0) return true;
    Cli::fail("--id must be a plan number");
    return false;
}

int save(const QStringList& args) {
    const QString path = Cli::option(args, "--plan");
    if (path.isEmpty()) return Cli::fail("plans save needs --plan PLAN.json");
    PlanFile plan;
    QString error;
    if (!PlanJson::readFile(path, plan, &error)) return Cli::fail(error);
    // --company, when given, must agree with the file: a plan belongs to one insurer's database.
    if (Cli::hasOption(args, "--company")) {
        int company = 0;
        if (!companyOption(args, company)) return 1;
        if (company != plan.company)
            return Cli::fail(QStringLiteral("--company %1 differs from the plan's company %2").arg(company).arg(plan.company));
    }
    PlanController saving(plan.company);
    if (!PlanController::fromPlanFile(plan, saving, &error)) return Cli::fail(error);
    const PlanDraft& draft = saving.draft;
    // The plan form's 保存 checks, before the data is opened.
    const DraftProblem problem = draft.checkSave();
    if (!problem.ok()) return Cli::fail(draft.fileMessage(problem));
    if (!Cli::openData(args)) return 1;
    if (!Cli::hasOption(args, "--repeat")) {
        saving.save();
        Cli::printJson(QJsonObject{{"ID", saving.planId}});
        return 0;
    }
    // For load tests: the same plan saved again and again, each time a new plan; a failed save
    // is reported and the next one tried.
    bool ok = false;
    const int times = Cli::option(args, "--repeat").toInt(&ok);
    if (!ok || times < 1 || times > 100000) return Cli::fail("--repeat must be 1 to 100000", 2);
    QJsonArray ids, failures;
    for (int i = 0; i < times; ++i) {
        Basket basket = draft.basket;
        try {
            ids.append(PlanStorage::save(plan.company, draft.toSavedPlan(), basket));
        } catch (const DataError& e) {
            failures.append(QString(e.text()).replace('\n', ' '));
        }
    }
    Cli::printJson(QJsonObject{{"IDs", ids}, {"failures", failures}});
    return failures.isEmpty() ? 0 : 1;
}

int list(const QStringList& args) {
    int company = 0;
    if (!companyOption(args, company) || !Cli::openData(args)) return 1;
    QJsonArray out;
    for (const SavedPlan& p : PlanStorage::find(company, Cli::option(args, "--holder").trimmed()))
        out.append(QJsonObject{{"ID", p.ID},
                               {"shijian", p.shijianText()},
                               {"HoldName", p.HoldName},
                               {"InsurantName", p.InsurantName},
                               {"InsurantAge", p.InsurantAge}});
    Cli::printJson(out);
    return 0;
}

int show(const QStringList& args) {
    int company = 0, id = 0;
    if (!companyOption(args, company) || !idOption(args, id) || !Cli::openData(args)) return 1;
    // As a plan file, with the texts its titles stand for today: document, illustrate and plans
    // save read it back.
    PlanController plan(company);
    const SavedPlan stored = plan.open(id);
    PlanFile file = plan.planFile();
    file.ID = id;
    file.saved = stored.shijianText();
    Cli::printJson(PlanJson::toJson(file));
    return 0;
}

int remove(const QStringList& args) {
    int company = 0, id = 0;
    if (!companyOption(args, company) || !idOption(args, id) || !Cli::openData(args)) return 1;
    if (!PlanStorage::remove(company, id)) return Cli::fail(QStringLiteral("没有编号为 %1 的计划书。").arg(id));
    Cli::printJson(QJsonObject{{"deleted", id}});
    return 0;
}

}  // namespace

int runPlans(const QStringList& args) {
    const QString action = args.value(0);
    const QStringList rest = args.mid(1);
    static const QHash<QString, Cli::Accepted> accepted = {
        {"save", {{"--plan", "--company", "--data", "--repeat"}}},
        {"list", {{"--company", "--holder", "--data"}}},
        {"show", {{"--company", "--id", "--data"}}},
        {"delete", {{"--company", "--id", "--data"}}},
    };
    if (accepted.contains(action)) {
        const QString wrong = Cli::unexpectedArgument(rest, accepted.value(action));
        if (!wrong.isEmpty()) return Cli::fail(QStringLiteral("plans %1: %2").arg(action, wrong), 2);
    }
    try {
        if (action == "save") return save(rest);
        if (action == "list") return list(rest);
        if (action == "show") return show(rest);
        if (action == "delete") return remove(rest);
    } catch (const DataError& e) {
        return Cli::fail(QString(e.text()).replace('\n', ' '));
    }
    return Cli::fail("usage: plans save|list|show|delete (see --help)", 2);
}

#include "data/data_error.h"
#include "data/dm.h"
#include "data/en_query.h"
#include "plan_fixture.h"
#include "support/test_data.h"
#include "plan/plan_fields.h"
#include "plan/plan_storage.h"
#include "plan/rounding.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

using PlanStore = DataTest;
namespace PS = PlanStorage;

TEST_F(PlanStore, SavedPlanReopensWithEveryColumnAndLineInOrder) {
    const QDateTime when(QDate(2004, 3, 9), QTime(14, 5, 33));
    Basket basket = sampleBasket(3);
    const Basket typed = basket;
    const int id = PS::save(1, samplePlan("李姐\n(二楼)", when), basket);

    SavedPlan expected = samplePlan("李姐\n(二楼)", when);
    expected.ID = id;
    // The second line is monthly; each payment counts as shown, to the fen.
    expected.TotalFee = RoundToFen(typed[0].Fee) + 12 * RoundToFen(typed[1].Fee) + RoundToFen(typed[2].Fee);
    expected.MonthFee = PS::monthFee(expected.TotalFee);
    const SavedPlan got = PS::load(1, id);
    for (const auto& [name, a, b] : std::vector<std::tuple<const char*, QVariant, QVariant>>{
             {"ID", got.ID, expected.ID},
             {"shijian", got.shijian, expected.shijian},
             {"HoldName", got.HoldName, expected.HoldName},
             {"InsurantName", got.InsurantName, expected.InsurantName},
             {"InsurantSex", got.InsurantSex, expected.InsurantSex},
             {"InsurantAge", got.InsurantAge, expected.InsurantAge},
             {"fengge", got.fengge, expected.fengge},
             {"Title", got.Title, expected.Title},
             {"yinyan", got.yinyan, expected.yinyan},
             {"huabaoxian", got.huabaoxian, expected.huabaoxian},
             {"jieshuyu", got.jieshuyu, expected.jieshuyu},
             {"Call", got.Call, expected.Call},
             {"TelName", got.TelName, expected.TelName},
             {"Tel", got.Tel, expected.Tel},
             {"InsuChar", got.InsuChar, expected.InsuChar},
             {"TotalFee", got.TotalFee, expected.TotalFee},
             {"MonthFee", got.MonthFee, expected.MonthFee}})
        EXPECT_EQ(a, b) << name;

    // The lines come back in basket order, unrounded, with the plan's number.
    Basket want = typed;
    for (TInsuRec& r : want) r.SID = id;
    EXPECT_EQ(PS::lines(1, id), want);
    EXPECT_EQ(basket, want);  // save hands the number to the basket's lines
    // Stored in the insurer's own database only.
    EXPECT_EQ(rowCount(2, "TbMakeRec"), 0);
}

TEST_F(PlanStore, LineWithoutDialogOrInputsIsStoredAsNull) {
    Basket basket = sampleBasket(3);  // the third line has neither
    const int id = PS::save(1, samplePlan("甲"), basket);
    TEnQuery q(1);
    q.RunSQL("Select count(*) as N from TbReport where SID=? and DialogClass is null and Inputs is null", {id});
    EXPECT_EQ(q.AsInteger("N"), 1);
    q.RunSQL("Select Inputs from TbReport where SID=? order by ID", {id});
    EXPECT_EQ(q.AsString("Inputs"), basket[0].Inputs);
}

// A database made before lines kept their dialog and inputs: the program saves and reads plans
// without them, and its next start adds the columns, keeping every row and seeding nothing again.
TEST_F(PlanStore, OlderDatabaseWorksAndGainsTheColumnsWithItsRowsKept) {
    TEnQuery(1).ExecuteSQL("Alter Table TbReport Drop Column DialogClass");
    TEnQuery(1).ExecuteSQL("Alter Table TbReport Drop Column Inputs");
    TEnQuery(1).ExecuteSQL("Drop Table SchemaMigrations");  // made before the program migrated
    Basket basket = sampleBasket(3);
    const int old = PS::save(1, samplePlan("旧库"), basket);
    Basket oldLines = sampleBasket(3);
    for (TInsuRec& r : oldLines) {
        r.SID = old;
        r.DialogClass.clear();
        r.Inputs.clear();
    }
    EXPECT_EQ(PS::lines(1, old), oldLines);
    EXPECT_EQ(PS::find(1).size(), 1);
    const int products = rowCount(1, "D_InsuName"), texts = rowCount(1, "TbInfo");

    for (int start = 0; start < 2; ++start) {
        DM().DataModuleCreate(data.appPath());
        EXPECT_EQ(PS::lines(1, old), oldLines);
        EXPECT_EQ(rowCount(1, "D_InsuName"), products);
        EXPECT_EQ(rowCount(1, "TbInfo"), texts);
    }
    EXPECT_EQ(PS::load(1, old).HoldName, "旧库");
    Basket again = sampleBasket(3);
    const Basket typed = again;
    const int fresh = PS::save(1, samplePlan("新行"), again);
    EXPECT_EQ(PS::lines(1, fresh)[0].Inputs, typed[0].Inputs);
    EXPECT_EQ(PS::lines(1, fresh)[1].DialogClass, typed[1].DialogClass);
    EXPECT_TRUE(PS::remove(1, old));
}

TEST_F(PlanStore, EverySaveIsANewPlanNumberedAfterTheLargest) {
    Basket basket = sampleBasket(3);
    const int first = PS::save(4, samplePlan("甲"), basket);
    const int second = PS::save(4, samplePlan("甲"), basket);  // saving again keeps the first
    EXPECT_GT(second, first);
    EXPECT_EQ(rowCount(4, "TbMakeRec"), 2);
    EXPECT_EQ(rowCount(4, "TbReport"), 6);
    EXPECT_EQ(PS::lines(4, first).size(), 3);
    // A deleted last plan's number is not handed out again, so a reopened old number
    // can never show another customer's plan.
    ASSERT_TRUE(PS::remove(4, second));
    const int third = PS::save(4, samplePlan("乙"), basket);
    EXPECT_GT(third, second);
    TEnQuery q(4);
    q.RunSQL("Select Max(ID) as MID From TbMakeRec");
    EXPECT_EQ(q.AsInteger("MID"), third);
    EXPECT_TRUE(PS::lines(4, second).isEmpty());
}

TEST_F(PlanStore, MonthlyFeeKeepsTwoDecimalsOfTheTotal) {
    struct Case { QVector<double> fees; double total, month; };
    const Case cases[] = {{{1200.5, 300}, 1500.5, 125.04}, {{1206}, 1206, 100.5}, {{0.05}, 0.05, 0.0}, {{}, 0, 0}};
    for (const Case& c : cases) {
        Basket basket;
        for (double f : c.fees) {
            TInsuRec line;
            line.InsuName = "险";
            line.Amount = "1";
            line.Fee = f;
            basket << line;
        }
        const SavedPlan p = PS::load(1, PS::save(1, samplePlan("丙"), basket));
        EXPECT_DOUBLE_EQ(p.TotalFee, c.total);
        EXPECT_DOUBLE_EQ(p.MonthFee, c.month);
    }
}

TEST_F(PlanStore, SearchTakesTheTypedTextLiterallyAnywhereInTheHolderName) {
    const QStringList holders = {"李姐", "王经理", "100%保障", "a_b", "axb", "a*b", "O'Brien", "Li Ming", "c\\d"};
    Basket basket = sampleBasket(1);
    QDateTime t(QDate(2005, 1, 1), QTime(9, 0));
    // Saved newest first, to see that the list is in time order and not in number order.
    for (int i = holders.size() - 1; i >= 0; --i) PS::save(3, samplePlan(holders[i], t.addDays(i)), basket);

    struct Case { QString text; QStringList expect; };
    const Case cases[] = {
        {"", holders},
        {"李", {"李姐"}},
        {"经", {"王经理"}},
        {"%", {"100%保障"}},
        {"_", {"a_b"}},
        {"a_b", {"a_b"}},
        {"*", {"a*b"}},
        {"'", {"O'Brien"}},
        {"\\", {"c\\d"}},
        {"li", {"Li Ming"}},
        {"b", {"a_b", "axb", "a*b", "O'Brien"}},
        {"无此人", {}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const SavedPlan& p : PS::find(3, c.text)) got << p.HoldName;
        EXPECT_EQ(got, c.expect) << c.text.toStdString();
    }
}

TEST_F(PlanStore, DeleteRemovesLinesAndHeaderOfThatPlanOnly) {
    Basket basket = sampleBasket(3);
    const int keep = PS::save(5, samplePlan("留"), basket);
    const int gone = PS::save(5, samplePlan("删"), basket);
    EXPECT_TRUE(PS::remove(5, gone));
    EXPECT_FALSE(PS::remove(5, gone));
    EXPECT_THROW(PS::load(5, gone), DataError);
    EXPECT_EQ(rowCount(5, "TbMakeRec"), 1);
    EXPECT_EQ(rowCount(5, "TbReport"), 3);
    EXPECT_EQ(PS::lines(5, keep).size(), 3);
}

// A save that fails after its header is written, by a fault of the program or of the
// database, leaves neither a header without lines nor a changed basket.
TEST_F(PlanStore, FailedSaveLeavesDatabaseAndBasketUnchanged) {
    Basket earlier = sampleBasket(2);
    const int before = PS::save(1, samplePlan("已有"), earlier);
    const auto throwsProgramError = [](int) { throw std::runtime_error("power cut"); };
    const auto breaksLineTable = [](int) {
        TEnQuery(1).ExecuteSQL("Alter Table TbReport Rename To TbReportGone");
    };
    for (const std::function<void(int)>& fault : {std::function<void(int)>(throwsProgramError),
                                                  std::function<void(int)>(breaksLineTable)}) {
        Basket basket = sampleBasket(3);
        const Basket typed = basket;
        try {
            PS::save(1, samplePlan("失败"), basket, fault);
            ADD_FAILURE() << "save reported success";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text().startsWith("计划书没有保存")) << e.text().toStdString();
        }
        EXPECT_EQ(basket, typed);
        EXPECT_EQ(rowCount(1, "TbMakeRec"), 1);
        EXPECT_EQ(rowCount(1, "TbReport"), 2);
        EXPECT_EQ(PS::find(1).front().ID, before);
    }
    // The connection is usable afterwards (no transaction left open).
    Basket basket = sampleBasket(1);
    EXPECT_GT(PS::save(1, samplePlan("再存"), basket), before);
}

TEST_F(PlanStore, CliSavesListsShowsAndDeletesPlans) {
    const QString planFile = data.appPath() + "plan.json";
    const QJsonObject plan{
        {"company", 2},
        {"user", "张三"},
        {"date", "2004-03-09"},
        {"header", QJsonObject{{"HoldName", " 王'经理 "}, {"InsurantName", "小红"}, {"InsurantSex", "女"},
                               {"InsurantAge", 30}, {"StyleCode", "tp风格二"}, {"PlanTitle", "个人养老保障计划书"},
                               {"YinyanTitle", "养老规划"}, {"InsuCharTitle", "养老无忧"}}},
        {"basket", QJsonArray{QJsonObject{{"InsuName", "太平无忧(分红型)"}, {"Amount", "100000"}, {"Fee", 1200.5},
                                          {"Benefit", "<li>身故保障100000元</li>"}, {"InsuChar", "22"},
                                          {"DialogClass", "TtaipingwuyouFm"},
                                          {"Inputs", QJsonObject{{"edInsuAmount", "100000"}}}},
                              QJsonObject{{"InsuName", "附加意外伤害"}, {"Fee", 300}}}}};
    QFile f(planFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(plan).toJson());
    f.close();

    auto run = [&](const QStringList& args, int expectCode = 0) {
        QProcess p;
        p.start(TOVANEL_CLI, QStringList{"plans"} + args + QStringList{"--data", data.appPath()});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), expectCode) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput());
    };
    const int id = run({"save", "--company", "2", "--plan", planFile}).object().value("ID").toInt();
    ASSERT_GT(id, 0);
    // What the CLI stored is what the program reads.
    const SavedPlan row = PS::load(2, id);
    EXPECT_EQ(row.HoldName, "王'经理");
    EXPECT_EQ(row.InsurantAge, 30);
    EXPECT_EQ(row.fengge, "风格二");
    EXPECT_EQ(row.Title, "个人养老保障计划书");
    EXPECT_EQ(row.InsuChar, "养老无忧");
    EXPECT_DOUBLE_EQ(row.TotalFee, 1500.5);
    EXPECT_DOUBLE_EQ(row.MonthFee, 125.04);
    EXPECT_EQ(PS::lines(2, id).size(), 2);

    const QJsonArray listed = run({"list", "--company", "2", "--holder", "'"}).array();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].toObject().value("HoldName").toString(), "王'经理");
    EXPECT_EQ(listed[0].toObject().value("InsurantAge").toInt(), 30);
    EXPECT_TRUE(run({"list", "--company", "2", "--holder", "%"}).array().isEmpty());

    // Shown as a plan file: the texts its titles stand for, Inputs as objects.
    const QJsonObject shown = run({"show", "--company", "2", "--id", QString::number(id)}).object();
    EXPECT_EQ(shown.value("saved").toString(), row.shijianText());
    EXPECT_EQ(shown.value("ID").toInt(), id);
    EXPECT_EQ(shown.value("company").toInt(), 2);
    const QJsonObject header = shown.value("header").toObject();
    EXPECT_EQ(header.value("HoldName").toString(), "王'经理");
    EXPECT_EQ(header.value("StyleCode").toString(), "tp风格二");
    EXPECT_EQ(header.value("TotalFeeText").toString(), "1500.50");
    const QJsonArray lines = shown.value("basket").toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].toObject().value("InsuName").toString(), "附加意外伤害");
    EXPECT_EQ(lines[1].toObject().value("SID").toInt(), id);
    EXPECT_FALSE(lines[1].toObject().contains("Inputs"));  // a line without inputs has no such field
    EXPECT_EQ(lines[0].toObject().value("DialogClass").toString(), "TtaipingwuyouFm");
    EXPECT_EQ(lines[0].toObject().value("Inputs").toObject(), (QJsonObject{{"edInsuAmount", "100000"}}));

    // What show prints, the other commands read: saving it makes a second plan like the first.
    const QString shownFile = data.appPath() + "shown.json";
    QFile out(shownFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(shown).toJson());
    out.close();
    const int again = run({"save", "--plan", shownFile}).object().value("ID").toInt();
    ASSERT_GT(again, id);
    const SavedPlan copy = PS::load(2, again);
    for (const PlanField& f : PlanHeaderFields()) {
        if (f.saved) {
            EXPECT_EQ(copy.*f.saved, row.*f.saved) << f.key;
        }
    }
    EXPECT_EQ(copy.InsurantAge, row.InsurantAge);
    EXPECT_EQ(copy.TotalFee, row.TotalFee);
    Basket copied = PS::lines(2, again), first = PS::lines(2, id);
    for (TInsuRec& line : copied) line.SID = id;
    EXPECT_EQ(copied, first);
    run({"delete", "--company", "2", "--id", QString::number(again)});

    run({"delete", "--company", "2", "--id", QString::number(id)});
    EXPECT_EQ(rowCount(2, "TbMakeRec"), 0);
    EXPECT_EQ(rowCount(2, "TbReport"), 0);
    run({"delete", "--company", "2", "--id", QString::number(id)}, 1);
    run({"show", "--company", "2", "--id", QString::number(id)}, 1);
    run({"list", "--company", "9"}, 1);
}

// Plan files that no dialog could make are refused by both commands, naming what is wrong, and
// nothing is saved. The totals never come from the file.
TEST_F(PlanStore, CliRefusesPlanFilesWithImpossibleNumbers) {
    const QString planFile = data.appPath() + "bad.json";
    auto planWith = [](const QJsonValue& secondFee, const QJsonValue& age) {
        return QJsonObject{
            {"company", 1},
            {"header", QJsonObject{{"HoldName", "李姐"}, {"InsurantAge", age}, {"StyleCode", "风格一"},
                                   {"TotalFeeText", "abc"}, {"MonthFeeText", "abc"}}},
            {"basket", QJsonArray{QJsonObject{{"InsuName", "甲"}, {"Fee", 100}},
                                  QJsonObject{{"InsuName", "乙"}, {"Fee", secondFee}}}}};
    };
    auto run = [&](const QStringList& args, QString* err) {
        QProcess p;
        p.start(TOVANEL_CLI, args + QStringList{"--data", data.appPath()});
        EXPECT_TRUE(p.waitForFinished(60000));
        *err = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    };
    struct Case { QJsonValue fee, age; QString reason; };
    const QString feeReason = "basket line 2: Fee must be a finite number of yuan";
    const Case cases[] = {
        {"inf", "30", feeReason},
        {"-inf", "30", feeReason},
        {"NaN", "30", feeReason},
        {1e64, "30", feeReason},
        {-1e12, "30", feeReason},
        {200, "-5", "被保险人年龄必须是数字！ (header InsurantAge \"-5\")"},
        {200, "三十", "被保险人年龄必须是数字！ (header InsurantAge \"三十\")"},
    };
    for (const Case& c : cases) {
        QFile f(planFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(planWith(c.fee, c.age)).toJson());
        f.close();
        for (const QStringList& args : {QStringList{"plans", "save", "--plan", planFile},
                                        QStringList{"document", "--plan", planFile, "--out", data.appPath() + "o.docx"}}) {
            QString err;
            EXPECT_EQ(run(args, &err), 1) << args[0].toStdString() << " " << c.reason.toStdString();
            EXPECT_TRUE(err.contains(c.reason)) << err.toStdString();
        }
    }
    EXPECT_EQ(rowCount(1, "TbMakeRec"), 0);

    // A file that never ends, or is too large to be a plan, is refused by name.
    QFile big(data.appPath() + "big.json");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(33LL << 20));  // sparse: nothing written
    big.close();
    for (const QString& path : {QStringLiteral("/dev/zero"), big.fileName()}) {
        QString err;
        EXPECT_EQ(run({"plans", "save", "--plan", path}, &err), 1);
        EXPECT_TRUE(err.contains(path + ": larger than 32 MiB")) << err.toStdString();
    }

    // Saved totals follow the lines, whatever the file's header says.
    QFile f(planFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(planWith(1100.5, 30)).toJson());
    f.close();
    QString err;
    ASSERT_EQ(run({"plans", "save", "--plan", planFile}, &err), 0) << err.toStdString();
    const SavedPlan saved = PS::load(1, PS::find(1).front().ID);
    EXPECT_DOUBLE_EQ(saved.TotalFee, 1200.5);
    EXPECT_DOUBLE_EQ(saved.MonthFee, 100.04);
}

namespace {

QString writePlanFile(const QString& path, int company, const QString& holder) {
    const QJsonObject plan{
        {"company", company},
        {"header", QJsonObject{{"HoldName", holder}, {"InsurantAge", 30}, {"StyleCode", "风格一"}}},
        {"basket", QJsonArray{QJsonObject{{"InsuName", "甲"}, {"Fee", 100.5}, {"Benefit", "<li>一</li>"}},
                              QJsonObject{{"InsuName", "乙"}, {"Fee", 200}}}}};
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(plan).toJson());
    return path;
}

// This test's databases as tovanel-cli db copy names them.
QString thisDatabase(const TestData& data) {
    const DbSettings& s = DM().settings();
    if (!s.usesServer()) return "sqlite:" + data.appPath() + "Data";
    return QStringLiteral("postgresql://%1@%2:%3/%4?sslmode=disable").arg(s.user, s.host).arg(s.port).arg(s.database);
}

}  // namespace

// Several programs saving at once: every plan keeps exactly its own lines, none is lost and no
// line is left without its header.
TEST_F(PlanStore, SaversInSeveralProgramsLoseNothing) {
    const QString plan = writePlanFile(data.appPath() + "plan.json", 3, "并发");
    constexpr int kSavers = 4, kSaves = 15;
    std::vector<std::unique_ptr<QProcess>> savers;
    for (int i = 0; i < kSavers; ++i) {
        savers.push_back(std::make_unique<QProcess>());
        savers.back()->start(TOVANEL_CLI, {"plans", "save", "--plan", plan, "--repeat", QString::number(kSaves),
                                           "--data", data.appPath()});
    }
    QSet<int> ids;
    for (auto& p : savers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        const QJsonObject out = QJsonDocument::fromJson(p->readAllStandardOutput()).object();
        EXPECT_TRUE(out.value("failures").toArray().isEmpty());
        for (const QJsonValue& id : out.value("IDs").toArray()) ids.insert(id.toInt());
    }
    EXPECT_EQ(ids.size(), kSavers * kSaves);
    EXPECT_EQ(rowCount(3, "TbMakeRec"), kSavers * kSaves);
    EXPECT_EQ(rowCount(3, "TbReport"), 2 * kSavers * kSaves);
    for (int id : ids) {
        const Basket lines = PS::lines(3, id);
        ASSERT_EQ(lines.size(), 2) << id;
        EXPECT_EQ(lines[0].InsuName, "甲");
        EXPECT_EQ(lines[1].InsuName, "乙");
    }
}

// The server going away mid-session: the save says so plainly, changes nothing, and the next
// save connects again.
TEST_F(PlanStore, LostServerIsSaidPlainlyAndTheNextSaveConnectsAgain) {
    if (TestData::engine() != Engine::PostgreSQL) GTEST_SKIP() << "a file has no server to lose";
    Basket basket = sampleBasket(2);
    const int first = PS::save(1, samplePlan("甲"), basket);
    data.dropServerSessions();
    Basket typed = sampleBasket(2);
    Basket kept = typed;
    try {
        PS::save(1, samplePlan("乙"), typed);
        ADD_FAILURE() << "save reported success";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().startsWith("计划书没有保存")) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains("无法连接数据库服务器")) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains(qEnvironmentVariable("TOVANEL_DB_PASSWORD"))) << e.text().toStdString();
    }
    EXPECT_EQ(typed, kept);
    const int second = PS::save(1, samplePlan("乙"), typed);
    EXPECT_GT(second, first);
    EXPECT_EQ(PS::find(1).size(), 2);
}

// An installation moved to another engine (here: whichever this one is not, or a second
// folder of files) carries every row; both sides report the same counts and checksums.
TEST_F(PlanStore, CopyCarriesEveryRowAndReportsTheSameChecksums) {
    Basket basket = sampleBasket(3);
    const int id = PS::save(2, samplePlan("复制'%_\\"), basket);
    TEnQuery(2).ExecuteSQL("Update TbInfo2 set Resume=?", {"简历\n第二行"});
    QTemporaryDir target;
    QProcess p;
    p.start(TOVANEL_CLI, {"db", "copy", "--from", thisDatabase(data), "--to", "sqlite:" + target.path() + "/Data"});
    ASSERT_TRUE(p.waitForFinished(300000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject report = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_TRUE(report.value("same").toBool());
    int tables = 0;
    for (const QJsonValue& db : report.value("databases").toArray())
        for (const QJsonValue& t : db.toObject().value("tables").toArray()) {
            const QJsonObject o = t.toObject();
            EXPECT_EQ(o.value("sourceChecksum"), o.value("targetChecksum")) << o.value("table").toString().toStdString();
            ++tables;
        }
    EXPECT_GT(tables, 6 * 6);

    // Both sides are at the program's schema version, the source's engine as configured.
    QProcess migrate;
    migrate.start(TOVANEL_CLI, {"db", "migrate", "--data", data.appPath()});
    ASSERT_TRUE(migrate.waitForFinished(60000));
    ASSERT_EQ(migrate.exitCode(), 0) << migrate.readAllStandardError().toStdString();
    const QJsonArray versions = QJsonDocument::fromJson(migrate.readAllStandardOutput()).array();
    ASSERT_EQ(versions.size(), 7);
    for (const QJsonValue& v : versions) {
        EXPECT_EQ(v["version"], v["latest"]) << v["database"].toString().toStdString();
        EXPECT_EQ(v["engine"].toString(), v["database"] == "BaseInfo" ? "sqlite" : SqlDialect::engineName(TestData::engine()));
    }

    // The copy is what the program reads.
    const SavedPlan saved = PS::load(2, id);
    const Basket lines = PS::lines(2, id);
    DM().DataModuleCreate(target.path());
    ASSERT_EQ(DM().engine(2), Engine::SQLite);
    EXPECT_EQ(PS::load(2, id).HoldName, saved.HoldName);
    EXPECT_EQ(PS::lines(2, id), lines);
    TEnQuery q(2);
    q.RunSQL("Select Resume from TbInfo2");
    EXPECT_EQ(q.AsString("Resume"), "简历\n第二行");
    // New plans number on after the copied ones.
    Basket more = sampleBasket(1);
    EXPECT_GT(PS::save(2, samplePlan("新"), more), id);
}

#include "plan_fixture.h"
#include "plan/plan_storage_json.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PlanJson, PlanFileSurvivesTheRoundTrip) {
    PlanFile plan;
    plan.company = 4;
    for (int i = 0; i < TjihuashuRec::FieldCount; ++i)
        plan.header.field(i) = QStringLiteral("第%1项 \"引号\" '单引号'\n第二行").arg(i);
    plan.basket = sampleBasket(3);
    plan.user = "张三";
    plan.date = QDate(2004, 3, 9);
    PlanFile back;
    QString error;
    ASSERT_TRUE(PlanJson::fromJson(QJsonDocument(PlanJson::toJson(plan)).toJson(), back, &error)) << error.toStdString();
    EXPECT_EQ(back.company, 4);
    for (int i = 0; i < TjihuashuRec::FieldCount; ++i) EXPECT_EQ(back.header.field(i), plan.header.field(i)) << i;
    EXPECT_EQ(back.basket, plan.basket);
    EXPECT_EQ(back.user, "张三");
    EXPECT_EQ(back.date, plan.date);
}

TEST(PlanJson, FaultyFilesAreRefusedWithTheReason) {
    struct Case { const char* json; const char* reason; };
    const Case cases[] = {
        {"[1]", "must be a JSON object"},
        {"{\"company\": 1,", "not JSON"},
        {"{\"header\": {}}", "\"company\" is missing"},
        {"{\"company\": 6}", "\"company\" must be 1 to 5"},
        {"{\"company\": \"1\"}", "\"company\" must be 1 to 5"},
        {"{\"company\": 1.5}", "\"company\" must be 1 to 5"},
        {"{\"company\": 1, \"header\": {\"Holdname\": \"x\"}}", "unknown header field \"Holdname\""},
        {"{\"company\": 1, \"header\": {\"HoldName\": [1]}}", "field \"HoldName\" must be a text"},
        {"{\"company\": 1, \"basket\": {}}", "\"basket\" must be a list"},
        {"{\"company\": 1, \"basket\": [{\"Fee\": \"abc\"}]}", "field \"Fee\" must be a number"},
        {"{\"company\": 1, \"basket\": [{\"Premium\": 1}]}", "unknown basket field \"Premium\""},
        {"{\"company\": 1, \"basket\": [{}, 3]}", "basket line 2: must be an object"},
        {"{\"company\": 1, \"basket\": [{}, {\"SID\": 1e20}]}", "basket line 2: field \"SID\" must be a plan number"},
        {"{\"company\": 1, \"basket\": [{\"SID\": -1}]}", "basket line 1: field \"SID\" must be a plan number"},
        {"{\"company\": 1, \"basket\": [{\"Inputs\": \"年交\"}]}", "basket line 1: field \"Inputs\" must be a JSON object"},
        {"{\"company\": 1, \"basket\": [{\"Inputs\": [1]}]}", "basket line 1: field \"Inputs\" must be a JSON object"},
        {"{\"company\": 1, \"date\": \"2004-3-9\"}", "\"date\" must be YYYY-MM-DD"},
        {"{\"company\": 1, \"extra\": 1}", "unknown field \"extra\""},
    };
    for (const Case& c : cases) {
        PlanFile plan;
        QString error;
        EXPECT_FALSE(PlanJson::fromJson(c.json, plan, &error)) << c.json;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.json << " gave " << error.toStdString();
    }
}

TEST(PlanJson, HeaderMapsOntoTheSavedPlanRow) {
    struct Case { QString style, age; bool ok; QString fengge; int ageValue; };
    const Case cases[] = {
        {"tk风格三", " 35 ", true, "风格三", 35},
        {"风格十六", "8", true, "风格十六", 8},
        {"tk风格一", "", false, "", 0},
        {"tk风格一", "三十", false, "", 0},
    };
    for (const Case& c : cases) {
        PlanFile plan;
        plan.company = 1;
        plan.header.HoldName = " 李姐 ";
        plan.header.StyleCode = c.style;
        plan.header.InsurantAge = c.age;
        plan.header.PlanTitle = "标题";
        plan.header.YinyanTitle = "引言";
        plan.header.HuabaoxianTitle = "名家";
        plan.header.JieshuyuTitle = "结束";
        plan.header.AgentCall = "王经理";
        plan.header.TelCall = "手机";
        plan.header.TelNumber = "139";
        plan.header.InsuCharTitle = "特色";
        plan.header.YinyanText = "正文不存";
        SavedPlan row;
        QString error;
        ASSERT_EQ(PlanJson::savedPlanFrom(plan, row, &error), c.ok) << c.age.toStdString();
        if (!c.ok) continue;
        EXPECT_EQ(row.fengge, c.fengge);
        EXPECT_EQ(row.InsurantAge, c.ageValue);
        EXPECT_EQ(row.HoldName, "李姐");
        const QStringList got = {row.Title, row.yinyan, row.huabaoxian, row.jieshuyu, row.Call, row.TelName, row.Tel,
                                 row.InsuChar};
        EXPECT_EQ(got, QStringList({"标题", "引言", "名家", "结束", "王经理", "手机", "139", "特色"}));
    }
}

TEST(PlanJson, LineCarriesDialogAndInputsOnlyWhenItHasThem) {
    const Basket basket = sampleBasket(3);
    const QJsonObject with = PlanJson::lineToJson(basket[0]);
    EXPECT_EQ(with.value("DialogClass").toString(), basket[0].DialogClass);
    EXPECT_EQ(with.value("Inputs").toObject(), QJsonDocument::fromJson(basket[0].Inputs.toUtf8()).object());
    const QJsonObject without = PlanJson::lineToJson(basket[2]);
    EXPECT_FALSE(without.contains("DialogClass"));
    EXPECT_FALSE(without.contains("Inputs"));

    // Inputs written as an object are kept as its text; older files wrote the text itself.
    TInsuRec line;
    QString error;
    ASSERT_TRUE(PlanJson::lineFromJson(QJsonObject{{"Inputs", QJsonObject{{"edInsuAmount", "5万"}, {"cbSex", "女"}}}},
                                       line, &error))
        << error.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(line.Inputs.toUtf8()).object(),
              (QJsonObject{{"edInsuAmount", "5万"}, {"cbSex", "女"}}));
    TInsuRec older;
    ASSERT_TRUE(PlanJson::lineFromJson(QJsonObject{{"Inputs", line.Inputs}}, older, &error)) << error.toStdString();
    EXPECT_EQ(older.Inputs, line.Inputs);
}

TEST(PlanJson, FileLargerThanAPlanIsRefusedByName) {
    QTemporaryDir dir;
    QFile big(dir.filePath("big.json"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize((32LL << 20) + 1));  // sparse: nothing written
    big.close();
    for (const QString& path : {big.fileName(), QStringLiteral("/dev/zero")}) {
        PlanFile plan;
        QString error;
        EXPECT_FALSE(PlanJson::readFile(path, plan, &error));
        EXPECT_EQ(error, path + ": larger than 32 MiB, not a plan file");
    }
}

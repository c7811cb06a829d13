#include "data/db_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QStringList kSslModes = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};

QString env(const char* name) { return qEnvironmentVariable(name); }

// Checks what the file or the environment gave; sets problem on the first fault.
void validate(DbSettings& s, const QString& where) {
    if (!s.problem.isEmpty() || !s.usesServer()) return;
    if (s.host.isEmpty() || s.database.isEmpty())
        s.problem = QStringLiteral("%1 没有写明数据库服务器（host）和数据库名（name）。").arg(where);
    else if (s.port <= 0 || s.port > 65535)
        s.problem = QStringLiteral("%1 中的端口号（port）无效。").arg(where);
    else if (!s.sslmode.isEmpty() && !kSslModes.contains(s.sslmode))
        s.problem = QStringLiteral("%1 中的 sslmode 无效：%2").arg(where, s.sslmode);
    // The values reach libpq as "key=value" pairs separated by ';'.
    for (const QString& v : {s.host, s.database, s.user})
        if (s.problem.isEmpty() && (v.contains(';') || v.contains('=') || v.contains(' ')))
            s.problem = QStringLiteral("%1 中的服务器、数据库名或用户名含有不允许的字符。").arg(where);
}

bool parseEngine(const QString& text, Engine& engine) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("sqlite")) engine = Engine::SQLite;
    else if (t == QLatin1String("postgresql") || t == QLatin1String("postgres")) engine = Engine::PostgreSQL;
    else return false;
    return true;
}

}  // namespace

QString DbSettings::fileName(const QString& appPath) { return QDir(appPath).filePath(QStringLiteral("Data/database.ini")); }

DbSettings DbSettings::load(const QString& appPath) {
    DbSettings s;
    const QString file = fileName(appPath);
    const QString where = QDir::toNativeSeparators(file);
    if (QFileInfo::exists(file)) {
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("database"));
        if (ini.contains(QStringLiteral("password")))
            s.problem = QStringLiteral("%1 中写有数据库密码，为安全起见不予使用。请删除 password 这一行，"
                                       "把密码放在环境变量 TOVANEL_DB_PASSWORD 或系统密钥环中。")
                            .arg(where);
        const QString engine = ini.value(QStringLiteral("engine"), QStringLiteral("sqlite")).toString();
        if (!parseEngine(engine, s.engine) && s.problem.isEmpty())
            s.problem = QStringLiteral("%1 中的 engine 只能是 sqlite 或 postgresql。").arg(where);
        s.host = ini.value(QStringLiteral("host")).toString().trimmed();
        s.port = ini.value(QStringLiteral("port"), 5432).toInt();
        s.database = ini.value(QStringLiteral("name")).toString().trimmed();
        s.user = ini.value(QStringLiteral("user")).toString().trimmed();
        s.sslmode = ini.value(QStringLiteral("sslmode")).toString().trimmed();
        if (ini.status() != QSettings::NoError && s.problem.isEmpty())
            s.problem = QStringLiteral("无法读取数据库设置文件：%1").arg(where);
    }
    if (!env("TOVANEL_DB_ENGINE").isEmpty() && !parseEngine(env("TOVANEL_DB_ENGINE"), s.engine) && s.problem.isEmpty())
        s.problem = QStringLiteral("环境变量 TOVANEL_DB_ENGINE 只能是 sqlite 或 postgresql。");
    if (!env("TOVANEL_DB_HOST").isEmpty()) s.host = env("TOVANEL_DB_HOST");
    if (!env("TOVANEL_DB_PORT").isEmpty()) s.port = env("TOVANEL_DB_PORT").toInt();
    if (!env("TOVANEL_DB_NAME").isEmpty()) s.database = env("TOVANEL_DB_NAME");
    if (!env("TOVANEL_DB_USER").isEmpty()) s.user = env("TOVANEL_DB_USER");
    if (!env("TOVANEL_DB_SSLMODE").isEmpty()) s.sslmode = env("TOVANEL_DB_SSLMODE");
    s.password = env("TOVANEL_DB_PASSWORD");
    validate(s, where);
    return s;
}

DbSettings DbSettings::fromUrl(const QString& text) {
    DbSettings s;
    if (text == QLatin1String("sqlite") || text.startsWith(QLatin1String("sqlite:"))) return s;
    const QUrl url(text, QUrl::StrictMode);
    s.engine = Engine::PostgreSQL;
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres"))) {
        s.problem = QStringLiteral("数据库地址应为 postgresql://用户@服务器:端口/数据库名");
        return s;
    }
    if (!url.password().isEmpty()) {
        s.problem = QStringLiteral("数据库地址中不能写密码（命令行对其他用户可见）；请用环境变量 TOVANEL_DB_PASSWORD。");
        return s;
    }
    s.host = url.host();
    s.port = url.port(5432);
    s.database = url.path().mid(1);
    s.user = url.userName();
    s.sslmode = QUrlQuery(url).queryItemValue(QStringLiteral("sslmode"));
    s.password = env("TOVANEL_DB_PASSWORD");
    validate(s, QStringLiteral("数据库地址"));
    return s;
}

QString DbSettings::describe() const {
    if (!usesServer()) return QStringLiteral("sqlite");
    return QStringLiteral("%1%2:%3/%4").arg(user.isEmpty() ? QString() : user + '@', host).arg(port).arg(database);
}

QString DbSettings::connectOptions() const {
    QStringList options{QStringLiteral("connect_timeout=5"), QStringLiteral("application_name=tovanel")};
    if (!sslmode.isEmpty()) options << QStringLiteral("sslmode=") + sslmode;
    return options.join(';');
}

void DbSettings::resolvePassword() {
    if (!usesServer() || !password.isEmpty()) return;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("secret-tool"));
    if (tool.isEmpty()) return;
    QProcess p;
    p.start(tool, {QStringLiteral("lookup"), QStringLiteral("service"), QStringLiteral("tovanel"), QStringLiteral("host"), host,
                   QStringLiteral("database"), database, QStringLiteral("user"), user});
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(1000);
        return;
    }
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
        password = QString::fromUtf8(p.readAllStandardOutput());
        if (password.endsWith('\n')) password.chop(1);
    }
}

void DbSettings::applyTo(QSqlDatabase& db) const {
    db.setHostName(host);
    db.setPort(port);
    db.setDatabaseName(database);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(connectOptions());
}

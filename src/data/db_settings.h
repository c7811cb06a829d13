#pragma once
// Where the insurer databases live: the SQLite files under Data/ (the default), or one
// PostgreSQL database with a schema per insurer. Read from Data/database.ini beside the
// databases, then from the environment, which wins:
//
//   [database]             TOVANEL_DB_ENGINE    sqlite | postgresql
//   engine=postgresql      TOVANEL_DB_HOST
//   host=db.example        TOVANEL_DB_PORT      (5432)
//   port=5432              TOVANEL_DB_NAME
//   name=tovanel           TOVANEL_DB_USER
//   user=agent1            TOVANEL_DB_SSLMODE   (prefer)
//   sslmode=prefer         TOVANEL_DB_PASSWORD  never in the file
//
// Without TOVANEL_DB_PASSWORD the password comes from the desktop's secret store
// (secret-tool lookup service tovanel host H database D user U) or from libpq's own ~/.pgpass.
// A password written in the file is refused. BaseInfo.db stays a local file in every case.
#include "data/sql_dialect.h"

#include <QString>

struct DbSettings {
    Engine engine = Engine::SQLite;
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString sslmode;
    QString password;  // from the environment only; see resolvePassword()
    QString problem;   // why these settings cannot be used; empty when they can

    static QString fileName(const QString& appPath);  // <AppPath>Data/database.ini
    // The file (when present) and the environment.
    static DbSettings load(const QString& appPath);
    // postgresql://user@host:port/name?sslmode=MODE, the password from the environment or
    // the secret store; "sqlite" or "sqlite:..." gives the default. A password inside the
    // address is refused, since command lines are visible to other users.
    static DbSettings fromUrl(const QString& url);

    bool usesServer() const { return engine == Engine::PostgreSQL; }
    // user@host:port/name, never the password.
    QString describe() const;
    // libpq options for QSqlDatabase::setConnectOptions.
    QString connectOptions() const;
    // Fills password from the secret store when the environment gave none.
    void resolvePassword();
    // Gives a QPSQL connection these settings (it is opened by the caller).
    void applyTo(class QSqlDatabase& db) const;
};

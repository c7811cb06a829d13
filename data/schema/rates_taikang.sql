-- Rate tables of this insurer: one row per key combination, Fee per 10000 yuan unless a product says otherwise.
CREATE TABLE IF NOT EXISTS Tbzhongdajibing (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbzhongdajibing_Key ON Tbzhongdajibing(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbjixiangxiangban (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbjixiangxiangban_Key ON Tbjixiangxiangban(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbshijichangan (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbshijichangan_Key ON Tbshijichangan(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbfushouliangquan (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbfushouliangquan_Key ON Tbfushouliangquan(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbmianjiaobaofei (
  Age INTEGER NOT NULL DEFAULT 0,
  InsuTerm TEXT NOT NULL DEFAULT '',
  FeePer REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbmianjiaobaofei_Key ON Tbmianjiaobaofei(Age, InsuTerm);
CREATE TABLE IF NOT EXISTS Tbsongheyannian (
  Age INTEGER NOT NULL DEFAULT 0,
  InsuTerm TEXT NOT NULL DEFAULT '',
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbsongheyannian_Key ON Tbsongheyannian(Age, InsuTerm, PayMethod, Sex);
-- Tables of the products whose dialogs only gather inputs: keyed like the others, per 1000 yuan.
CREATE TABLE IF NOT EXISTS Tbxintianfu (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbxintianfu_Key ON Tbxintianfu(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbxintianshou (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbxintianshou_Key ON Tbxintianshou(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbshijibaobei (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbshijibaobei_Key ON Tbshijibaobei(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbshijichangle (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbshijichangle_Key ON Tbshijichangle(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbshijizhixing (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbshijizhixing_Key ON Tbshijizhixing(Age, PayMethod, Sex);
-- Hospital plans: yuan a year for a grade (Grade "一档", or "基本二档+可选一档" for a plan of two parts).
CREATE TABLE IF NOT EXISTS Tbshijitaikang (
  Age INTEGER NOT NULL DEFAULT 0,
  Grade TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbshijitaikang_Key ON Tbshijitaikang(Age, Grade, Sex);
CREATE TABLE IF NOT EXISTS Tbfujiashijitaikang (
  Age INTEGER NOT NULL DEFAULT 0,
  Grade TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbfujiashijitaikang_Key ON Tbfujiashijitaikang(Age, Grade, Sex);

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

-- Rate tables of this insurer: one row per key combination, Fee per 10000 yuan unless a table says otherwise.
CREATE TABLE IF NOT EXISTS TbdingqiA (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  InsuTerm TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TbdingqiA_Key ON TbdingqiA(Age, PayMethod, InsuTerm, Sex);
CREATE TABLE IF NOT EXISTS Tbmeimanrensheng (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbmeimanrensheng_Key ON Tbmeimanrensheng(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS TbdingqiB (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  InsuTerm TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TbdingqiB_Key ON TbdingqiB(Age, PayMethod, InsuTerm, Sex);
-- Fee per unit: the pension drawn from GetAge in the way GetMethod names.
CREATE TABLE IF NOT EXISTS Tbjinsenianhua (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  GetAge TEXT NOT NULL DEFAULT '',
  GetMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbjinsenianhua_Key ON Tbjinsenianhua(Age, PayMethod, GetAge, GetMethod, Sex);
-- Fee per 1000 yuan from here on.
CREATE TABLE IF NOT EXISTS Tbjiqingyouyu (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  InsuTerm TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbjiqingyouyu_Key ON Tbjiqingyouyu(Age, PayMethod, InsuTerm, Sex);
CREATE TABLE IF NOT EXISTS Tbjianlezenge (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbjianlezenge_Key ON Tbjianlezenge(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbyangguang (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbyangguang_Key ON Tbyangguang(Age, PayMethod, Sex);

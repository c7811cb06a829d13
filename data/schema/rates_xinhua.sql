-- Rate tables of this insurer: one row per key combination, Fee per 10000 yuan unless a product says otherwise.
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

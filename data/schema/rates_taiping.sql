-- Rate tables of this insurer: one row per key combination; Fee per 1000 yuan, per unit or per plan as each product says.
CREATE TABLE IF NOT EXISTS Tbtaipingwuyou (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Smoke TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbtaipingwuyou_Key ON Tbtaipingwuyou(Age, PayMethod, Sex, Smoke);
CREATE TABLE IF NOT EXISTS Tbfujiadingqi (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Smoke TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbfujiadingqi_Key ON Tbfujiadingqi(Age, PayMethod, Sex, Smoke);
CREATE TABLE IF NOT EXISTS Tbfujiadingqikanhu (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbfujiadingqikanhu_Key ON Tbfujiadingqikanhu(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbfujiayanglao (
  Age INTEGER NOT NULL DEFAULT 0,
  InsuTerm TEXT NOT NULL DEFAULT '',
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbfujiayanglao_Key ON Tbfujiayanglao(Age, InsuTerm, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbtaipingfengdeng (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Smoke TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbtaipingfengdeng_Key ON Tbtaipingfengdeng(Age, PayMethod, Sex, Smoke);
CREATE TABLE IF NOT EXISTS Tbtaipingyisheng (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Smoke TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbtaipingyisheng_Key ON Tbtaipingyisheng(Age, PayMethod, Sex, Smoke);
CREATE TABLE IF NOT EXISTS Tbshaoerjinxiu (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbshaoerjinxiu_Key ON Tbshaoerjinxiu(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbtaipingyishi (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbtaipingyishi_Key ON Tbtaipingyishi(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbfujiachuzhong (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbfujiachuzhong_Key ON Tbfujiachuzhong(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbfujiadaxue (
  Age INTEGER NOT NULL DEFAULT 0,
  PayMethod TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbfujiadaxue_Key ON Tbfujiadaxue(Age, PayMethod, Sex);
CREATE TABLE IF NOT EXISTS Tbfujiajiankang (
  Age INTEGER NOT NULL DEFAULT 0,
  Grade TEXT NOT NULL DEFAULT '',
  Sex TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Tbfujiajiankang_Key ON Tbfujiajiankang(Age, Grade, Sex);

-- Tables every insurer database holds: product lists, text libraries, saved plans.
CREATE TABLE IF NOT EXISTS D_InsuName (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  InsuName TEXT NOT NULL DEFAULT '',
  Flag INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS TbInfo (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Title TEXT NOT NULL DEFAULT '',
  Memo TEXT NOT NULL DEFAULT '',
  Memo1 TEXT NOT NULL DEFAULT '',
  Flag TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS TbInfo_Flag ON TbInfo(Flag, Title);
CREATE TABLE IF NOT EXISTS TbInfo2 (
  About TEXT NOT NULL DEFAULT '',
  Address TEXT NOT NULL DEFAULT '',
  Resume TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS TbInfo3 (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Call TEXT NOT NULL DEFAULT '',
  TelName TEXT NOT NULL DEFAULT '',
  Tel TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS TbInfo4 (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Title TEXT NOT NULL DEFAULT ''
);
-- AUTOINCREMENT: numbers only grow, so a deleted plan's number is never handed out again.
CREATE TABLE IF NOT EXISTS TbMakeRec (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  shijian TEXT NOT NULL DEFAULT '',
  HoldName TEXT NOT NULL DEFAULT '',
  InsurantName TEXT NOT NULL DEFAULT '',
  InsurantSex TEXT NOT NULL DEFAULT '',
  InsurantAge INTEGER NOT NULL DEFAULT 0,
  fengge TEXT NOT NULL DEFAULT '',
  Title TEXT NOT NULL DEFAULT '',
  yinyan TEXT NOT NULL DEFAULT '',
  huabaoxian TEXT NOT NULL DEFAULT '',
  jieshuyu TEXT NOT NULL DEFAULT '',
  Call TEXT NOT NULL DEFAULT '',
  TelName TEXT NOT NULL DEFAULT '',
  Tel TEXT NOT NULL DEFAULT '',
  InsuChar TEXT NOT NULL DEFAULT '',
  TotalFee REAL NOT NULL DEFAULT 0,
  MonthFee REAL NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS TbReport (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  SID INTEGER NOT NULL DEFAULT 0,
  Amount TEXT NOT NULL DEFAULT '',
  Fee REAL NOT NULL DEFAULT 0,
  InsuName TEXT NOT NULL DEFAULT '',
  InsuTerm TEXT NOT NULL DEFAULT '',
  PayTerm TEXT NOT NULL DEFAULT '',
  PayMethod TEXT NOT NULL DEFAULT '',
  Benefit TEXT NOT NULL DEFAULT '',
  InsuChar TEXT NOT NULL DEFAULT '',
  -- The product dialog that made the line and its inputs (a JSON object); NULL on lines
  -- saved before they were kept. Older databases gain them in the data preparation.
  DialogClass TEXT,
  Inputs TEXT,
  -- What the line costs and pays by policy year (a JSON object); NULL on older lines.
  Flows TEXT
);
CREATE INDEX IF NOT EXISTS TbReport_SID ON TbReport(SID, ID);
-- The sample actuarial basis the illustration values cash by (name / value); sample data.
CREATE TABLE IF NOT EXISTS TbSampleBasis (
  Name TEXT PRIMARY KEY,
  Value TEXT NOT NULL DEFAULT ''
);

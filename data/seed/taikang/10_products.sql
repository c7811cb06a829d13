-- 泰康人寿: product lists of the picker (Flag 0 main policies, Flag 1 riders), in list order.
-- Names are matched exactly by the product dialogs.
INSERT INTO D_InsuName(InsuName, Flag) VALUES('世纪泰康住院医疗', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('重大疾病(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('新天福两全保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('新天寿两全保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('世纪宝贝两全保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('世纪长乐终身分红保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('松鹤延年两全保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('吉祥相伴定期保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('世纪长安终身保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('福寿两全保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('世纪之星两全保险(分红型)B', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('意外伤害保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('意外伤害医疗保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('免交保险费保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('免交保险费特约', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加世纪泰康住院医疗(费用型)', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('生命关怀提前给付特约', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('住院医疗保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('住院医疗保险特约', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加投保人失能豁免保费保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加投保人身故豁免保费保险', 1);

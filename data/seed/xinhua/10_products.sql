-- 新华人寿: product lists of the picker (Flag 0 main policies, Flag 1 riders), in list order.
-- Names are matched exactly by the product dialogs.
INSERT INTO D_InsuName(InsuName, Flag) VALUES('定期寿险A', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('定期寿险B', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('美满人生保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('亲子同心两全保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('金色年华养老金保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('吉庆有余两全保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('健乐增额终身重疾保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('阳光灿烂少儿两全保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('意外伤害保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加意外伤害医疗保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('人身意外伤害附加意外伤害医疗保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('个人住院医疗保险(99型)', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加住院补贴保险', 1);

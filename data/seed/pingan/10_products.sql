-- 平安保险: product lists of the picker (Flag 0 main policies, Flag 1 riders), in list order.
-- Names are matched exactly by the product dialogs.
INSERT INTO D_InsuName(InsuName, Flag) VALUES('鸿盛终身寿险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('鸿祥两全保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('鸿利两全保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('全福保本终身保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('幸福定期保险(A)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('康泰终身保险(甲)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('世纪理财投资连结保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('个人住院安心保险(99型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('个人住院费用保险(99型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('子女教育保险(A)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('子女教育保险(B)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('世纪彩虹少儿两全保险(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('常青树终身男性重疾(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('康乃馨终身女性重疾(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('育英年金终身保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('祥福终身保险(A)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('意外伤害保险(2002)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加豁免保险费保险(A)', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加豁免保险费保险(B)', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加重疾终身保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加防癌终身保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加定期保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加万寿两全保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加意外伤害保险(2002)', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加意外伤害医疗保险(2002)', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加意外伤害住院津贴保险(2002)', 1);

-- 太平人寿: product lists of the picker (Flag 0 main policies, Flag 1 riders), in list order.
-- Names are matched exactly by the product dialogs.
INSERT INTO D_InsuName(InsuName, Flag) VALUES('太平无忧(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('太平丰登(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('太平一生(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('太平锦绣前程少儿两全(分红型)', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('太平意外伤害保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('太平无事意外伤害保险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('太平一世终身寿险', 0);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加意外伤害', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加意外伤害医疗', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加意外伤害医疗费补偿医疗保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加定期寿险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加定期看护收入保障医疗', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加健康保险', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('寿比南山附加养老保险(分红型)', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加初中教育年金', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加高中教育年金', 1);
INSERT INTO D_InsuName(InsuName, Flag) VALUES('附加大学教育年金', 1);

#!/bin/sh
# A 20-line plan for timing `tovanel-cli document` as a whole process: an insured of 30 and
# four products of 泰康 quoted by the CLI itself (so each line states its flows), repeated.
# usage: make_cli_plan.sh APP_DIR OUT.json   (APP_DIR holds tovanel-cli, Data/ and Report/)
set -e
app=$1
out=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
quote() { "$app/tovanel-cli" quote --company 1 --age 30 --sex 男 "$@"; }
quote --product "重大疾病(分红型)" --set edInsuAmount=100000 --click btnOk >"$tmp/1.json"
quote --product "吉祥相伴定期保险" --set cbInsuTerm=30年 --set edInsuAmount=1000 --click btnOk >"$tmp/2.json"
quote --product "松鹤延年两全保险(分红型)" --set edNum=2 --click btnOk >"$tmp/3.json"
quote --product "意外伤害保险" --set edInsuAmount=100000 --set cbWorkType=第一类 --click btnOk >"$tmp/4.json"
python3 - "$tmp" "$out" <<'PY'
import json, sys
tmp, out = sys.argv[1], sys.argv[2]
lines = []
for i in range(1, 5):
    lines += json.load(open(f"{tmp}/{i}.json"))["added"]
assert len(lines) == 4, "a quote added no line"
basket = [dict(lines[i % 4]) for i in range(20)]
total = sum(line["Fee"] for line in basket)
plan = {"company": 1, "user": "agent1", "date": "2004-03-09", "basket": basket,
        "header": {"HoldName": "王经理", "StyleCode": "风格一", "PlanTitle": "王经理家庭保障计划",
                   "InsurantName": "王小明", "InsurantSex": "男", "InsurantAge": "30",
                   "YinyanText": "尊敬的客户：感谢您给我这个机会为您设计这份保险计划。",
                   "AgentCall": "小李", "TelCall": "手机", "TelNumber": "13900000000",
                   "TotalFeeText": "%.2f" % total, "MonthFeeText": "%.2f" % (total / 12)}}
json.dump(plan, open(out, "w"), ensure_ascii=False, indent=1)
PY

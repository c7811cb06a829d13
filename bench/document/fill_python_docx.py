#!/usr/bin/python3
"""The same proposal filled with python-docx: the bookmarks, then the product table at
book12, in the same template, saved as a new file. Prints the median time per document in
milliseconds, measured inside the interpreter (start-up and import left out).

usage: fill_python_docx.py TEMPLATE.docx PLAN.json OUT.docx REPEATS
(run i writes OUT_i.docx; REPEATS 0 fills once and prints nothing)
"""
import copy
import json
import statistics
import sys
import time

from docx import Document
from docx.enum.table import WD_CELL_VERTICAL_ALIGNMENT, WD_TABLE_ALIGNMENT
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml.ns import qn
from docx.shared import Pt, RGBColor

ORDER = ["book2", "book3", "book4", "book5", "book6", "book7", "book8", "book9", "book11",
         "book13", "book14", "book15", "book16", "book17", "book18", "book19"]
WIDTHS = [100, 50, 50, 250]
HEADINGS = ["险种名称", "保额/元", "保费/元", "利益"]


def general(x):
    return "0" if x == 0 else ("%.15g" % x).replace("e", "E")


def benefit_lines(text):
    out, rest = "", text
    while True:
        low = rest.lower()
        start = low.find("<li>")
        if start < 0:
            return out
        end = low.find("</li>", start + 4)
        if end < 0:
            return out + rest[start + 4:]
        out += rest[start + 4:end]
        after = end + 5
        if len(rest) - after > 7:
            out += "\r"
        rest = rest[after:]


def bookmark_texts(plan):
    h, user = plan["header"], plan["user"]
    y, m, d = plan["date"].split("-")
    return {"book2": h["HoldName"], "book3": h["AgentCall"], "book4": user, "book5": h["TelCall"],
            "book6": h["TelNumber"], "book7": h["CompanyAddress"], "book8": h["HoldName"],
            "book9": h["YinyanText"], "book11": h["InsuCharText"], "book13": h["JieshuyuText"],
            "book14": h["AgentCall"], "book15": user, "book16": h["TelCall"], "book17": h["TelNumber"],
            "book18": "%s年%s月%s日" % (y, m, d), "book19": h["HuabaoxianText"]}


def find_bookmark(body, name):
    starts = body.xpath('.//w:bookmarkStart[@w:name="%s"]' % name)
    if not starts:
        raise KeyError(name)
    start = starts[0]
    end = body.xpath('.//w:bookmarkEnd[@w:id="%s"]' % start.get(qn("w:id")))[0]
    return start, end


def set_text(body, name, text):
    start, end = find_bookmark(body, name)
    p = start.getparent()
    rpr = None
    node = start.getnext()
    while node is not None and node is not end:
        nxt = node.getnext()
        if node.tag == qn("w:r"):
            if rpr is None and node.find(qn("w:rPr")) is not None:
                rpr = copy.deepcopy(node.find(qn("w:rPr")))
            p.remove(node)
        node = nxt
    lines = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")

    def run(line):
        r = p.makeelement(qn("w:r"), {})
        if rpr is not None:
            r.append(copy.deepcopy(rpr))
        t = p.makeelement(qn("w:t"), {})
        t.set("{http://www.w3.org/XML/1998/namespace}space", "preserve")
        t.text = line
        r.append(t)
        return r

    last = start
    if lines[0]:
        last = run(lines[0])
        start.addnext(last)
    if len(lines) == 1:
        return
    tail = []
    node = last.getnext()
    while node is not None:
        tail.append(node)
        node = node.getnext()
    cur = p
    ppr = p.find(qn("w:pPr"))
    for line in lines[1:]:
        np = p.makeelement(qn("w:p"), {})
        if ppr is not None:
            np.append(copy.deepcopy(ppr))
        if line:
            np.append(run(line))
        cur.addnext(np)
        cur = np
    for node in tail:
        cur.append(node)


def add_table(doc, body, plan):
    start, end = find_bookmark(body, "book12")
    p = start.getparent()
    node = start.getnext()
    while node is not None and node is not end:
        nxt = node.getnext()
        if node.tag == qn("w:r"):
            p.remove(node)
        node = nxt
    basket = plan["basket"]
    table = doc.add_table(rows=len(basket) + 2, cols=4)
    try:
        table.style = doc.styles["Plan Table"]
    except KeyError:
        table.style = None
    p.addprevious(table._tbl)
    table.alignment = WD_TABLE_ALIGNMENT.CENTER
    # Table.rows[i].cells and Table.cell() walk the whole table on every call; taking the
    # cell list once keeps python-docx linear in the number of lines.
    cells = table._cells
    for i, cell in enumerate(cells):
        cell.width = Pt(WIDTHS[i % 4])
        cell.vertical_alignment = WD_CELL_VERTICAL_ALIGNMENT.CENTER
    for c, text in enumerate(HEADINGS):
        para = cells[c].paragraphs[0]
        para.alignment = WD_ALIGN_PARAGRAPH.CENTER
        para.add_run(text).font.color.rgb = RGBColor(0, 0, 255)
    for i, line in enumerate(basket, start=1):
        row = cells[i * 4:i * 4 + 4]
        row[0].text = line["InsuName"]
        row[1].text = line["Amount"]
        row[2].text = general(line["Fee"])
        items = benefit_lines(line["Benefit"]).split("\r")
        row[3].paragraphs[0].add_run(items[0])
        for item in items[1:]:
            row[3].add_paragraph(item)
    h = plan["header"]
    total = cells[(len(basket) + 1) * 4 + 3].paragraphs[0]
    total.alignment = WD_ALIGN_PARAGRAPH.CENTER
    total.add_run("总计：" + h["TotalFeeText"] + "元    每月：" + h["MonthFeeText"] + "元")


def make(template, plan, out):
    doc = Document(template)
    body = doc.element.body
    texts = bookmark_texts(plan)
    for name in ORDER:
        set_text(body, name, texts[name])
    add_table(doc, body, plan)
    set_text(body, "book1", plan["header"]["PlanTitle"])
    doc.save(out)


def main():
    template, plan_path, out, repeats = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    with open(plan_path, encoding="utf-8") as f:
        plan = json.load(f)
    make(template, plan, out)  # warm-up; with REPEATS 0 the only run, timed from outside
    if repeats == 0:
        return
    times = []
    # Each run writes a new file, as the program does (it never replaces one).
    stem = out[:-5] if out.endswith(".docx") else out
    for i in range(repeats):
        t0 = time.perf_counter()
        make(template, plan, "%s_%d.docx" % (stem, i))
        times.append((time.perf_counter() - t0) * 1000.0)
    print(json.dumps({"median_ms": statistics.median(times), "min_ms": min(times), "max_ms": max(times)}))


if __name__ == "__main__":
    main()

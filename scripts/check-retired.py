#!/usr/bin/env python3
"""Refuses the retired ways: patterns that were mended out of the C++ sources and kept coming back.

Each row of RETIRED names a pattern, the matcher that finds it, the paths where it still belongs and
what to write instead. The matchers read the code with its comments blanked out and the contents of
its string and character literals masked, so that a comment or a message that merely mentions a
pattern does not count; the rows about SQL text read the literals themselves. Every source git
tracks is scanned, tests, bench and fuzz included, unless a row leaves the test folders out.

usage: check-retired.py SOURCE_ROOT

Prints `path:line: <pattern>: use <replacement>` for every occurrence and exits 1 if there is any.
"""
import bisect
import re
import subprocess
import sys
from collections import namedtuple

SOURCE_SUFFIXES = (".h", ".cpp", ".inc")
TEST_FOLDERS = {"tests", "testkit"}

Literal = namedtuple("Literal", "start end text")

# What the masking looks at: comments, literals (with their encoding prefixes, raw ones too), and the
# numbers with a digit separator (the quote in 1'000 opens no literal).
TOKEN = re.compile(r"""(?=[/"'0-9uULR])(?:
      (?P<comment>//[^\n]*|/\*.*?(?:\*/|\Z))
    | (?<!\w)(?:u8|u|U|L)?R"(?P<delimiter>[^()\\\s]{0,16})\((?P<raw>.*?)\)(?P=delimiter)"
    | (?<!\w)(?:u8|u|U|L)?(?P<quote>["'])(?P<text>(?:(?!(?P=quote))[^\\\n]|\\.)*)(?P=quote)?
    | (?<!\w)[0-9][\w.]*'(?=\w)(?:[eEpP][+-]|'(?=\w)|[\w.])*
)""", re.S | re.X)


def blanked(text, fill):
    return re.sub(r"[^\n]", fill, text)


def mask(text):
    """The code (comments blanked, literal contents masked, every offset and line kept) and the
    literals: each one's opening and past-closing quote offsets and its text."""
    pieces, literals, done = [], [], 0
    for token in TOKEN.finditer(text):
        if token["comment"]:
            pieces += [text[done : token.start()], blanked(token["comment"], " ")]
        elif token["delimiter"] is not None:
            opening = token.start("delimiter") - 1
            literals.append(Literal(opening, token.end(), token["raw"]))
            pieces += [text[done : opening + 1], blanked(text[opening + 1 : token.end() - 1], "x"), '"']
        elif token["quote"]:
            opening = token.start("quote")
            literals.append(Literal(opening, token.end(), token["text"]))
            pieces += [text[done : opening + 1], blanked(token["text"], "x"), text[token.end("text") : token.end()]]
        else:
            continue
        done = token.end()
    pieces.append(text[done:])
    return "".join(pieces), literals


def closing(code, opening):
    """The offset of the bracket that closes the one at `opening`, or the end of the code."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    depth = 0
    for k in range(opening, len(code)):
        if code[k] in pairs:
            depth += 1
        elif code[k] in pairs.values():
            depth -= 1
            if depth == 0:
                return k
    return len(code)


def arguments(code, opening):
    """The texts of the arguments between the parenthesis at `opening` and the one closing it."""
    end, parts, start, depth = closing(code, opening), [], opening + 1, 0
    for k in range(opening + 1, end):
        if code[k] in "([{":
            depth += 1
        elif code[k] in ")]}":
            depth -= 1
        elif code[k] == "," and depth == 0:
            parts.append(code[start:k])
            start = k + 1
    parts.append(code[start:end])
    return parts


class Source:
    def __init__(self, path, text):
        self.path = path
        self.code, self.literals = mask(text)
        self.constants = None
        self.newlines = [match.start() for match in re.finditer("\n", text)]

    def line(self, offset):
        return bisect.bisect_left(self.newlines, offset) + 1

    def literal_at(self, offset):
        if not hasattr(self, "starts"):
            self.starts = {literal.start: literal for literal in self.literals}
        return self.starts.get(offset)


# ---- The matchers: each gives the offsets of its pattern in a source.

EMPTY_TEXT = (r'(?:QString\s*(?:\(\s*\)|\{\s*\})|\{\s*\}|(?:u8|u|U|L)?""(?:_\w+)?'
              r'|(?:QStringLiteral|QLatin1String|QLatin1StringView|QStringView|QString)\s*\(\s*(?:u8|u|U|L)?""\s*\))')
EMPTY_ERROR_CALL = re.compile(r"\b(?:ZyrThrowDbError|ZyrDbError)\s*\(\s*" + EMPTY_TEXT + r"\s*\)")
DB_EXCEPTION_BUILT = re.compile(r"\bCDBException\s*(?:\w+\s*)?([({])")


def empty_error(source):
    """An error thrown or built without a text: the user learns nothing of what failed."""
    hits = [match.start() for match in EMPTY_ERROR_CALL.finditer(source.code)]
    for match in DB_EXCEPTION_BUILT.finditer(source.code):
        given = arguments(source.code, match.start(1))
        if len(given) == 4 and re.fullmatch(r"\s*" + EMPTY_TEXT + r"\s*", given[-1]):
            hits.append(match.start())
    return hits


# A literal that ends in LIKE, or in LIKE and a quote it leaves open for a pattern joined to it.
LIKE_AT_END = re.compile(r"\bLIKE\s*(?:(')[^']*)?$")
JOINED = re.compile(r"(?:_\w+)?\s*\)?\s*\+\s*")
TEXT_LITERAL_CALL = re.compile(r"(?:\w+\s*\(\s*)*SqlTextLiteral\s*\(")
LITERAL_OPERAND = re.compile(r"(?:\w+\s*\(\s*)?(?:u8|u|U|L)?(?=[\"'])")


def pasted_like(source):
    """A LIKE whose pattern is pasted from a literal and a wildcard: what the user typed is read as
    a pattern, a typed % or _ matching anything."""
    hits = []
    for literal in source.literals:
        ending = LIKE_AT_END.search(literal.text)
        joined = ending and JOINED.match(source.code, literal.end)
        if not joined:
            continue
        operand = joined.end()
        wildcard = LITERAL_OPERAND.match(source.code, operand)
        wildcard = wildcard and source.literal_at(wildcard.end())
        if ending.group(1) or TEXT_LITERAL_CALL.match(source.code, operand) or (wildcard and "%" in wildcard.text):
            hits.append(literal.start)
    return hits


SAVEPOINT_SQL = re.compile(r"\bSAVEPOINT\b|\bSAVE\s+TRANSACTION\b")
SAVEPOINT_CALL = re.compile(r"\b(?:SetSavepoint|ReleaseSavepoint|RollbackToSavepoint)\s*\(")


def savepoint(source):
    """A savepoint written by hand: its release and rollback on every path are the scope's job."""
    hits = [literal.start for literal in source.literals if SAVEPOINT_SQL.search(literal.text)]
    return sorted(hits + [match.start() for match in SAVEPOINT_CALL.finditer(source.code)])


DB_CATCH = re.compile(r"\bcatch\s*\(\s*(?:const\s+)?CDBException\s*&\s*(\w*)\s*\)\s*\{")
# A statement that tells nobody: a return, a jump, an assignment (= or a compound one, not ==); one that
# names the caught exception passes its failure on.
SILENT_STATEMENT = re.compile(r"return\b.*|continue|break|[\w.:\->\[\]()*]+\s*(?:[-+*/%|&^]|<<|>>)?=(?!=).*", re.S)


def silent_catch(source):
    """A database catch that shows nothing and logs nothing: the failure is lost."""
    hits = []
    for match in DB_CATCH.finditer(source.code):
        body = source.code[match.end() : closing(source.code, match.end() - 1)]
        statements = [statement.strip() for statement in body.split(";") if statement.strip()]
        passed_on = match[1] and re.search(rf"\b{match[1]}\b", body)
        if "{" not in body and not passed_on and all(map(SILENT_STATEMENT.fullmatch, statements)):
            hits.append(match.start())
    return hits


MESSAGE_BOX_FLAG = re.compile(r"\bMB_[A-Z][A-Z0-9_]*\b")


def message_box_flags(source):
    """Windows message-box flags: the kind of a message and the buttons of a question are typed."""
    return [match.start() for match in MESSAGE_BOX_FLAG.finditer(source.code)]


QUESTION_CALL = re.compile(r"\b(?:ZyrAsk|ZyrAskYesNo|Ask|AskYesNo|AskUser)\s*\(")
OTHER_ICON = re.compile(r"\bEZyrMessage\s*::\s*(?!Question\b)\w+")


def question_without_its_icon(source):
    """A question asked with another kind than the question's: every Yes/No box carries the question icon."""
    found = []
    for match in QUESTION_CALL.finditer(source.code):
        if any(OTHER_ICON.search(argument) for argument in arguments(source.code, match.end() - 1)):
            found.append(match.start())
    return found


# A message shown in a box, or a text thrown or kept that a box or the log shows later: a database error's text, the
# text of a failure already shown, an import's or a wizard's error text.
MESSAGE_CALL = re.compile(r"\b(?:ZyrWarn|ZyrShowMessage|ShowMessage|ZyrAsk|ZyrAskYesNo|ZyrAskYes|AskYesNo|AskUser"
                          r"|ZyrMessageBox|ZyrThrowDbError|ZyrDbError|ZyrThrowShownError|CDBException|SetErrorText)"
                          r"\s*\(")
# The calls whose literals are the message's own words; any other call inside a message reads a value.
TEXT_BUILDERS = {"QStringLiteral", "QLatin1String", "QString", "fromUtf8", "fromLatin1", "u8", "ZyrPrefixError"}
# The builders whose first argument names the code on purpose: the catching layer of "[Class::Method]:".
PLACE_FIRST = {"ZyrPrefixError"}
MESSAGE_SQL = re.compile(r"\b(?:SELECT|FROM|WHERE|INSERT|UPDATE|DELETE|JOIN|UCASE|ORDER BY|GROUP BY|IS NULL)\b|\{fn\b")
# A name as the code writes it: a lower-case letter followed by a capital ("nUzlu", "NazOrg"), with no letter of
# Czech's own in it. The framework's error prefix "[Class::Method]:" names the code on purpose; the product's
# name is a word of its own.
CODE_NAME = re.compile(r"(?<![\w\\])[A-Za-z]*[a-z][A-Z][A-Za-z0-9_]*\b")
ERROR_PREFIX = re.compile(r"\[[\w:~]+(?:\([^()]*\))?\]:?")
PRODUCT_NAMES = {"QelZyr"}
# A value of a record, quoted after a literal that opens the quote.
OPENED_QUOTE = re.compile(r"['\"\u201e]\s*$")
RECORD_VALUE = re.compile(r"(?:_s)?\)?\s*\+\s*(?:(?:[\w.]|->)*(?:\.|->))?(?:m_str\w+|QelRowText\s*\(|\w*GetFieldText\w*\s*\()")


def message_literals(source):
    """The literals that are the words of a message: those inside a message call that no other call reads as an
    argument, and those of the file's text constants that the message names as its words."""
    found = []
    for match in MESSAGE_CALL.finditer(source.code):
        opening = match.end() - 1
        end = closing(source.code, opening)
        for literal in source.literals:
            if opening < literal.start < end and in_words(source, opening, literal.start):
                found.append(literal)
        named = {name[1] for name in re.finditer(r"\b(k[A-Z]\w*)\b", source.code[opening:end])
                 if in_words(source, opening, opening + name.start())}
        found.extend(literal for name, literal in message_constants(source) if name in named and literal not in found)
    return found


def in_words(source, opening, position):
    """Whether every call around the position inside the message opened at `opening` builds text."""
    depth, k = 0, position - 1
    while k > opening:
        if source.code[k] == ")":
            depth += 1
        elif source.code[k] == "(":
            if depth == 0:
                callee = re.search(r"(\w+)\s*$", source.code[:k])
                if not callee or callee[1] not in TEXT_BUILDERS:
                    return False
                if callee[1] in PLACE_FIRST and position <= k + len(arguments(source.code, k)[0]):
                    return False
            else:
                depth -= 1
        k -= 1
    return True


# A message's words kept in a constant: "constexpr char kNoRecordFound[] = "…";", its literals following one another.
MESSAGE_CONSTANT = re.compile(r"\b(?:constexpr|const)\s+(?:char|QLatin1StringView|QStringView|QString|auto)\s+"
                              r"(k[A-Z]\w*)\s*(?:\[\s*\])?\s*=\s*(?:(?:QStringLiteral|QLatin1String|u8)\s*\(\s*)?$")


def message_constants(source):
    """The literals of the file's text constants, each with its constant's name."""
    if source.constants is None:
        source.constants = []
        name, previous = None, None
        for literal in source.literals:
            match = MESSAGE_CONSTANT.search(source.code, max(0, literal.start - 200), literal.start)
            if match:
                name = match[1]
            elif previous is None or source.code[previous.end:literal.start].strip():
                name = None
            if name:
                source.constants.append((name, literal))
            previous = literal
    return source.constants


def message_in_code_words(source):
    """A message that names a column or a class, or writes SQL: a message names what the user sees."""
    found = []
    for literal in message_literals(source):
        words = ERROR_PREFIX.sub(" ", re.sub(r"\\.", " ", literal.text))
        names = [name for name in CODE_NAME.findall(words) if name not in PRODUCT_NAMES]
        if names or MESSAGE_SQL.search(words):
            found.append(literal.start)
    return found


def value_quoted_whole(source):
    """A record's value quoted in a message as it stands: a cell of megabytes makes a box no screen shows."""
    return [literal.start for literal in message_literals(source)
            if OPENED_QUOTE.search(literal.text.replace('\\"', '"'))
            and RECORD_VALUE.match(source.code, literal.end)]


FAILED_OPEN = re.compile(r"\bif\s*\(\s*!\s*(?:[\w.\->\[\]()*]*?(?:\.|->)\s*)?Open\s*\(\s*\)\s*\)\s*")
# After a failed open, which has shown its failure: a second message, or the shown failure thrown by hand.
SECOND_REPORT = re.compile(r"\b(?:ShowMessage|ZyrShowMessage|ZyrMessageBox|ZyrWarn|ZyrThrowShownError)\s*\("
                           r"|\bthrow\s+CUserException\b")
# What a helper of one's own does after a failed open.
THROWN = re.compile(r"\b(?:ZyrThrowDbError|ZyrThrowShownError)\s*\(|\bthrow\b")
# The definition of a function named Open..., in a class or at namespace level.
OPEN_HELPER = re.compile(r"^[ \t]*(?:(?!return\b)[\w:<>*&,]+[ \t]+)+(?:\w+::)*Open\w*\s*\([^;{}]*\)\s*"
                         r"(?:const\s*)?(?:override\s*)?\{", re.M)
# A function that does nothing but OpenOrThrow on its parameter: a second name for it. The body first, then
# what stands before it: a function's parameters, not the condition of an if or a loop.
OPEN_WRAPPER_BODY = re.compile(r"\{\s*(?:return\s+)?\**(\w+)\s*(?:\.|->)\s*OpenOrThrow\s*\(\s*\)\s*;\s*\}")
FUNCTION_HEAD = re.compile(r"\b(?!(?:if|for|while|switch|catch)\b)\w+\s*\(([^(){};]*)\)\s*(?:const\s*)?\Z")


def failed_opens(code, start=0, end=None):
    """The failed opens between the offsets, each with the text of what follows it: its statement or block."""
    end = len(code) if end is None else end
    for match in FAILED_OPEN.finditer(code, start, end):
        after = match.end()
        last = closing(code, after) if code.startswith("{", after) else code.find(";", after)
        yield match.start(), code[after : last if last >= 0 else len(code)]


def open_or_fail(source):
    """An open whose failure is reported a second time or thrown as shown by hand, a helper of one's own
    that opens or throws, and a second name for OpenOrThrow."""
    code = source.code
    hits = [offset for offset, reaction in failed_opens(code) if SECOND_REPORT.search(reaction)]
    for helper in OPEN_HELPER.finditer(code):
        body = closing(code, helper.end() - 1)
        if any(THROWN.search(reaction) for _, reaction in failed_opens(code, helper.end(), body)):
            hits.append(helper.start() + len(helper.group()) - len(helper.group().lstrip()))
    for body in OPEN_WRAPPER_BODY.finditer(code):
        head = FUNCTION_HEAD.search(code, max(0, body.start() - 400), body.start())
        if head and re.search(rf"\b{body[1]}\s*(?:,|=|$)", head[1]):
            hits.append(head.start())
    return sorted(set(hits))


CLASS_REGISTRATION = re.compile(r"\b(?:ZyrRegisterViewClass|ZyrRegisterRecordsetClass|ZyrRegisterReportset)\s*\(")


def class_name_twice(source):
    """A class registered under its own name written out beside it: the name is written once, by the
    declaration that stringises it."""
    hits = []
    for match in CLASS_REGISTRATION.finditer(source.code):
        given = arguments(source.code, match.end() - 1)
        names = [literal.text for literal in source.literals
                 if match.end() <= literal.start < match.end() + len(given[0])]
        if len(given) == 2 and len(names) == 1 and re.search(
                rf"(?:\bnew\s+|\b(?:ZyrRecordsetClassOf|make_unique)\s*<\s*){re.escape(names[0])}\b", given[1]):
            hits.append(match.start())
    return hits


# The control ids run from 6000 to 9199: the template, command and caption ids lie below them, the
# messages above. A dialog's or a page's own layout id, a template id and a width in twips share some of
# these numbers but name no control.
CONTROL_IDS = range(6000, 9200)
CONTROL_ID = re.compile(r"\bconstexpr\s+int\s+(k\w+)\s*=\s*([0-9]+)\s*;")
NOT_A_CONTROL = re.compile(r"k(?:Dialog|Template|TemplateId|Tpl\w*|Page\w*|Width\w*)")
VIEW_OR_TEST_FOLDERS = {"view"} | TEST_FOLDERS


def control_id_again(source):
    """A control id defined in a module's view or test beside its ids header: the copies drift apart, and
    a form and its test may name the same control by different numbers."""
    folders = source.path.split("/")[:-1]
    if source.path.endswith("Ids.h") or not VIEW_OR_TEST_FOLDERS.intersection(folders):
        return []
    return [match.start() for match in CONTROL_ID.finditer(source.code)
            if int(match[2]) in CONTROL_IDS and not NOT_A_CONTROL.fullmatch(match[1])]


LAYOUT_BY_HAND = re.compile(
    r"\bnew\s+Q(?:[VH]?Box|Grid|Form|Stacked)Layout\b|\bQ(?:[VH]?Box|Grid|Form|Stacked)Layout\s+\w+\s*[({;]"
    r"|(?:\.|->)\s*(?:add|insert)(?:Widget|Layout|Row|Spacing|Stretch|SpacerItem)\s*\("
    r"|\bsetGeometry\s*\(|\bQDialogButtonBox\b")


def hand_layout(source):
    """A module's form, page or dialog laid out in code: its controls, rows and buttons are declared,
    and the form builder places them. Only the view folders of the modules count; the framework
    builds the layouts, and the shell composes its frames."""
    parts = source.path.split("/")
    if parts[0] == "framework" or "view" not in parts[:-1]:
        return []
    return [match.start() for match in LAYOUT_BY_HAND.finditer(source.code)]


CLASS_DECLARATION = re.compile(r"\b(?:class|struct)\s+(C[A-Z]\w*)(?:\s+final)?\s*(?::[^;{]*)?\{")
FIND_CHILD = re.compile(r"\bfindChild(?:ren)?\s*<\s*(C[A-Z]\w*)\s*\*\s*>")

# The project's classes by whether their declaration carries Q_OBJECT; check() reads every header
# first, since the class that a test looks for is declared elsewhere.
declared_classes = {}


def read_declarations(path, source):
    if not path.endswith(".h"):
        return
    for match in CLASS_DECLARATION.finditer(source.code):
        body = source.code[match.end() - 1 : closing(source.code, match.end() - 1)]
        declared_classes[match[1]] = declared_classes.get(match[1], False) or "Q_OBJECT" in body


def child_without_meta_object(source):
    """findChild or findChildren of a class without a meta-object of its own: Qt's cast then goes by
    the nearest base that has one, and hands back any widget of that base as the class."""
    return [match.start() for match in FIND_CHILD.finditer(source.code)
            if declared_classes.get(match[1]) is False]


TEST_CASE = re.compile(r"^[ \t]*(?:TEST|TEST_P|TEST_F|TYPED_TEST|TYPED_TEST_P)\s*\(", re.M)
FILE_NAMESPACE_END = re.compile(r"\n\}[ \t]*\n\}[ \t]*\n?\s*\Z")


def case_outside_file_namespace(source):
    """A test source whose cases or helpers stand outside its own namespace: test sources compile in
    groups, one translation unit each, where the names of one source would meet its neighbours'."""
    if not source.path.endswith(".cpp") or not TEST_CASE.search(source.code):
        return []
    opening = re.search(r"^namespace\s*\{\s*\nnamespace ZYR_UNITY_ID\s*\{", source.code, re.M)
    if opening and FILE_NAMESPACE_END.search(source.code):
        between = source.code[: opening.start()]
        first = TEST_CASE.search(between)
        if not first and not re.search(r"^(?!#|\s*$|using namespace)", between, re.M):
            return []
    return [0]


MODULE_CALL = re.compile(r"^\s*zyr_module\s*\(", re.M)
ADD_COLUMN = re.compile(r"\bAdd\w*Column\s*\(\s*(?:QStringLiteral\s*\(\s*)?")
# A frame registered by its name: no C++ class stands for it, only its registration names it.
FRAME_CLASS = re.compile(r"\.name\s*=\s*QStringLiteral\s*\(\s*")
SQL_WORD = re.compile(r"[A-Za-z_]\w*")

# The classes and the columns of the modules, whose folders the zyr_module calls of the CMakeLists files declare;
# check() reads them before the sources are matched. A name that the framework, the product or the shell declares
# as well is theirs.
module_names = {"classes": set(), "columns": set()}
shared_names = {"classes": set(), "columns": set()}


def module_folders(root):
    listing = subprocess.run(["git", "-C", root, "ls-files", "-z", "--", "CMakeLists.txt", "*/CMakeLists.txt"],
                             capture_output=True, text=True, check=True)
    folders = []
    for path in filter(None, listing.stdout.split("\0")):
        with open(f"{root}/{path}", encoding="utf-8", errors="replace") as file:
            if MODULE_CALL.search(re.sub(r"#[^\n]*", "", file.read())):
                folders.append(path[: -len("CMakeLists.txt")])
    return tuple(folder for folder in folders if folder)


def read_module_names(path, source, modules):
    if is_test_code(path):
        return
    names = module_names if path.startswith(modules) else shared_names
    if path.endswith(".h"):
        names["classes"].update(match[1] for match in CLASS_DECLARATION.finditer(source.code))
    for match in FRAME_CLASS.finditer(source.code):
        frame = source.literal_at(match.end())
        if frame and re.fullmatch(r"C\w*Frame", frame.text):
            names["classes"].add(frame.text)
    for match in ADD_COLUMN.finditer(source.code):
        column = source.literal_at(match.end())
        if column:
            names["columns"].add(column.text)


def module_part_by_name(source):
    """A module's class or column written out in the shell: the include folders and the layering check cannot see
    it, and the shell then knows what the module owns. The module registers it (its commands, tree branches, frames)
    in a registry that the shell reads. The database seed and its migrations write the modules' tables through the
    recordsets they include, which the layering check sees; their SQL names the columns that a step fills."""
    if not source.path.startswith("app/"):
        return []
    classes = module_names["classes"] - shared_names["classes"]
    columns = set() if source.path.startswith("app/seed/") else module_names["columns"] - shared_names["columns"]
    return [literal.start for literal in source.literals
            if literal.text in classes or any(word in columns for word in SQL_WORD.findall(literal.text))]


CAST = r"\b(?:static|dynamic|reinterpret|const)_cast\s*<"
REGISTER_RECORDSET_CAST = re.compile(CAST + r"\s*(?:const\s+)?CRs\w*\s*(?:const\s*)?[*&]")
ANY_CAST = re.compile(CAST + r"[^;{}]*?>\s*(\()")
OWN_RECORDSET = re.compile(r"\s*\*?\s*(?:this\s*->\s*)?m_pRecordset\s*")
# A parenthesis that no name, call or template closes before it: a C-style cast, not a parameter list.
C_STYLE_RECORDSET_CAST = re.compile(r"(?<![\w)\]>])\(\s*(?:const\s+)?CRs\w*\s*(?:const\s*)?[*&]\s*\)")


def recordset_cast_in_sheet(source):
    """A sheet that casts a recordset, its own or a lookup of its register's: the sheet stands on the
    registers it writes and knows their classes, so a cast only hides a lookup typed wrongly (a wrong
    class read through the cast is undefined, or a silent null)."""
    if not source.path.startswith("sheets/"):
        return []
    hits = [match.start() for match in REGISTER_RECORDSET_CAST.finditer(source.code)]
    hits += [match.start() for match in C_STYLE_RECORDSET_CAST.finditer(source.code)]
    hits += [match.start() for match in ANY_CAST.finditer(source.code)
             if OWN_RECORDSET.fullmatch(arguments(source.code, match.start(1))[0])]
    return hits


# ---- The table.

Row = namedtuple("Row", "name find replacement allowed tests interim")

RETIRED = [
    Row(name="empty error",
        find=empty_error,
        replacement="a Czech text naming what failed, or OpenOrThrow",
        allowed=(),
        # Tests build the empty error to show what the framework makes of one.
        tests=False,
        interim={}),
    Row(name="pasted LIKE",
        find=pasted_like,
        replacement="SqlLike(column, typed, EZyrLike::…)",
        # SqlLike composes the pattern there.
        allowed=("framework/data/",),
        # Tests write their fixtures' SQL by hand.
        tests=False,
        interim={}),
    Row(name="savepoint outside the transaction scope",
        find=savepoint,
        replacement="CZyrTransactionScope",
        # The scope itself, and the platform's savepoints that it runs on, with their own tests.
        allowed=("framework/data/", "framework/platform/db/Database.h", "framework/platform/db/Database.cpp",
                 "framework/platform/tests/"),
        tests=True,
        interim={}),
    Row(name="silent database catch",
        find=silent_catch,
        replacement="ZyrLogFailure(where, e), a Czech message or a rethrow",
        # The platform lies below the log and the messages: its cleanups and probes may drop a
        # failure that the caller reports already or expects (a rollback's second failure, a
        # cursor gone with its transaction, a column the catalog cannot describe).
        allowed=("framework/platform/",),
        tests=True,
        interim={}),
    Row(name="message-box flags",
        find=message_box_flags,
        replacement="ZyrShowMessage/ZyrAsk with the typed kinds",
        # The flags' definitions and the adapter that maps them onto the message service.
        allowed=("framework/platform/MessageBoxIds.h", "framework/ui/dialogs/ZyrMessageBox.h",
                 "framework/ui/dialogs/ZyrMessageBox.cpp"),
        tests=True,
        interim={}),
    Row(name="question without the question icon",
        find=question_without_its_icon,
        replacement="EZyrMessage::Question, the one icon of a question",
        allowed=(),
        # Tests ask with other kinds to show what the box makes of them.
        tests=False,
        interim={}),
    Row(name="message in the code's words",
        find=message_in_code_words,
        replacement="the caption the user sees (GetColumnCaption, the form's label), in Czech words",
        allowed=(),
        # Tests feed the messages of their fixtures.
        tests=False,
        interim={}),
    Row(name="value quoted whole in a message",
        find=value_quoted_whole,
        replacement="ZyrQuotedValue(value)",
        allowed=(),
        tests=False,
        interim={}),
    Row(name="open or fail by hand",
        find=open_or_fail,
        replacement="OpenOrThrow, or return the failure value: Open has shown the failure",
        # OpenOrThrow itself, and the dependent opens of an open or a move, which the enclosing open catches as
        # already shown; the sheet import and the personnel run, whose failure of a row goes with its text to
        # the row's report and the run's protocol.
        allowed=("framework/data/recordset/ZyrRecordsetOpen.cpp", "framework/data/recordset/ZyrRecordsetMove.cpp",
                 "framework/office/ZyrMsExcelExchangeTable.cpp", "registers/radevi/TrWizRadeviContacts.cpp"),
        tests=True,
        interim={}),
    Row(name="class name written twice",
        find=class_name_twice,
        replacement=("ZYR_REGISTER_VIEW_CLASS(Class), ZYR_REGISTER_RECORDSET_CLASS(Class) or "
                     "ZYR_REGISTER_REPORTSET_CLASS(Class)"),
        allowed=(),
        tests=True,
        interim={}),
    Row(name="control id defined again",
        find=control_id_again,
        replacement="its name in <module>/view/<Module>ControlIds.h, or product/core/ids/QelControlIds.h when several "
                    "modules' views use it",
        # The framework's and the product layer's tests host fixtures of their own under ids that no module names.
        allowed=("framework/", "product/"),
        tests=True,
        interim={}),
    Row(name="hand layout",
        find=hand_layout,
        replacement="a CZyrFormDecl that the form builder lays out",
        # The map's rubber band follows the mouse: it is drawn over the map, not laid out.
        allowed=("mapengine/view/drawtools/MapTracker.cpp",),
        # Tests build their own windows around what they check.
        tests=False,
        interim={}),
    Row(name="test source outside its own namespace",
        find=case_outside_file_namespace,
        replacement="the source's body after its includes in namespace { namespace ZYR_UNITY_ID { … } }",
        allowed=(),
        tests=True,
        interim={}),
    Row(name="child found by a cast without a meta-object",
        find=child_without_meta_object,
        replacement="FindChildOfClass<Class>(widget), which casts by the C++ type",
        allowed=(),
        tests=True,
        interim={}),
    Row(name="recordset cast in a sheet",
        find=recordset_cast_in_sheet,
        replacement=("Set() for the sheet's recordset, the lookup's typed handle, or ReplaceLookup<Class> for a lookup "
                     "its register attaches by class name"),
        allowed=(),
        tests=True,
        interim={}),
    Row(name="module part named by the shell",
        find=module_part_by_name,
        replacement="a registration of the module's entry point that the shell reads (QelRegisterRoutedCommands, "
                    "QelRegisterTreeBranch, ZyrRegisterFrameClasses, ZyrRegisterShutdownHook, …)",
        allowed=(),
        # The shell's tests put stand-ins in the place of the modules' command objects, by their names.
        tests=False,
        interim={}),
]


def is_test_code(path):
    return any(part in TEST_FOLDERS for part in path.split("/")[:-1])


def tracked_sources(root):
    listing = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True, text=True, check=True)
    return sorted(path for path in listing.stdout.split("\0") if path.endswith(SOURCE_SUFFIXES))


def check(root):
    sources = []
    modules = module_folders(root)
    for names in (*module_names.values(), *shared_names.values()):
        names.clear()
    for path in tracked_sources(root):
        try:
            with open(f"{root}/{path}", encoding="utf-8", errors="replace") as file:
                sources.append(Source(path, file.read()))
        except FileNotFoundError:
            continue  # deleted but not yet staged
        read_declarations(path, sources[-1])
        read_module_names(path, sources[-1], modules)
    for source in sources:
        path = source.path
        for row in RETIRED:
            if path.startswith(row.allowed) or (is_test_code(path) and not row.tests):
                continue
            lines = sorted({source.line(offset) for offset in row.find(source)})
            allowance = row.interim.get(path, 0)
            if len(lines) <= allowance:
                continue
            note = f" ({len(lines)} lines here, {allowance} allowed until its branch lands)" if allowance else ""
            for line in lines:
                yield f"{path}:{line}: {row.name}: use {row.replacement}{note}"


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: check-retired.py SOURCE_ROOT")
    violations = list(check(argv[1]))
    for violation in violations:
        print(violation)
    if violations:
        return 1
    print(f"retired ways: OK, none of the {len(RETIRED)} is back")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

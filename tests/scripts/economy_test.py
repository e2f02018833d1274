"""The map economy of the level certificate (tools/levels/certify.py) on a small catalogue
of its own: the gold a median player banks against the prices of the city.

AVALORN_BOT, when set, names the autoplayer, whose per-run gold is checked too."""

import os
import stat
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FIXTURE = os.path.join(ROOT, "tests", "fixtures", "economy")
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))
import certify  # noqa: E402
import levels  # noqa: E402

# The fixture's catalogue: ids 1-4 in row 1 (30, 60, 40, 110), 5-6 in row 2 (150, 90),
# 7 in row 3 (120); id 9 (10000) is not on sale. Unlockers of power-ups 1..5: 2, 6, 7, 4, 5.
PRICES = {1: 30, 2: 60, 3: 40, 4: 110, 5: 150, 6: 90, 7: 120, 9: 10000}
QUEUE = [[1, 2, 3, 4], [5, 6, 0, 0], [7, 0, 0, 0]] + [[0, 0, 0, 0]] * 5
ON_SALE = 600


def level(name, coins, boss=False):
    stage, number = map(int, name.split("-"))
    return {"level": name, "stage": stage, "number": number, "boss": boss, "coins": coins}


def played(*runs):
    """Per-run lines as parse_bot gives them: (won, gold) pairs."""
    return {"per_run": [{"win": int(w), "seconds": 10.0, "gold": g} for w, g in runs]}


class MapFiles(unittest.TestCase):
    def test_reads_prices_queue_and_unlockers(self):
        prices, queue, unlockers = certify.read_map_economy(FIXTURE)
        # The block inside an object, the block that is not a map object, a lower-case
        # block name, a value after ";" on the same line and a $hex price are all read as
        # the game reads them.
        self.assertEqual(prices, PRICES)
        self.assertEqual(queue, QUEUE)
        # A tunable outside any section does not count.
        self.assertEqual(unlockers, [2, 6, 7, 4, 5])

    def test_missing_file_is_named(self):
        with tempfile.TemporaryDirectory() as empty:
            with self.assertRaisesRegex(RuntimeError, r"MapObjects\.txt: missing"):
                certify.read_map_economy(empty)

    def test_block_file_entries(self):
        cases = [
            ("x = 1, 2 ,3\n", ["1", "2", "3"]),
            ("x = 1 2\n", ["1"]),
            ('x = "a,b=c"\n', ["a,b=c"]),
            ('x = "", 5\n', ["", "5"]),
            ("x = , 5\n", []),
            ("x = 5 = 6\n", ["5"]),
            ("x = 7", []),  # no line break after it: the value is lost
        ]
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "f.txt")
            for text, values in cases:
                with open(path, "w") as f:
                    f.write(text)
                self.assertEqual(certify.read_block_file(path), [("entry", "x", values)], text)

    def test_integer_reading(self):
        for text, value in [("$1F", 31), ("%101", 5), ("12abc", 12), ("abc", 0), (" -40", -40)]:
            self.assertEqual(certify.block_int(text), value, text)


class QueuePrice(unittest.TestCase):
    def test_rows_before_whole_own_row_cheapest_first(self):
        cases = [
            (2, 30 + 40 + 60),        # row 1 cheapest first: 1, 3, then 2
            (1, 30),
            (4, 240),                 # the dearest of its row: the whole row
            (6, 240 + 90),
            (5, 240 + 90 + 150),
            (7, 240 + 240 + 120),
            (9, None),                # not on sale
        ]
        for building, price in cases:
            self.assertEqual(certify.queue_price_up_to(QUEUE, PRICES, building), price, building)


class Economy(unittest.TestCase):
    ROWS = [level("1-1", 30), level("1-2", 40), level("1-3", 20, boss=True), level("2-1", 50),
            level("2-2", 60)]
    FROM = {1: (1, 2), 2: (2, 1), 3: (2, 2), 4: (2, 2), 5: (2, 2)}

    # Without unlockers only the margin decides.
    def run_economy(self, results, unlockers=(), prices=PRICES):
        return certify.economy(self.ROWS, results, prices, QUEUE, list(unlockers),
                               power_ups_from=self.FROM)

    def results(self, gold_2_2=600):
        return {"1-1": played((1, 30), (1, 26), (0, 0), (1, 28)),  # median of 26, 28, 30
                "1-2": played((1, 40), (0, 0), (0, 0)),             # the losses do not count
                "1-3": played((1, 20), (0, 0)),                     # the boss fight, won once
                "2-1": played((1, 44), (1, 50)),                    # even: the middle two
                "2-2": played((1, gold_2_2))}

    def test_median_player_gold(self):
        e = self.run_economy(self.results())
        self.assertEqual(e["gold_per_level"], {"1-1": 28, "1-2": 40, "1-3": 20, "2-1": 47,
                                               "2-2": 600})
        self.assertEqual(e["campaign_gold"], 28 + 40 + 20 + 47 + 600)
        self.assertEqual(e["map_prices"], ON_SALE)
        self.assertEqual(e["levels_short"], ["1-1", "2-1"])
        self.assertAlmostEqual(e["margin_percent"], 100.0 * (735 - 600) / 735)
        self.assertTrue(e["ok"], certify.economy_lines(e))

    def test_margin(self):
        # The other levels bank 135; 2-2 sets the campaign's gold.
        cases = [
            (632 - 135, True),   # 5.06 %: the least gold that keeps 5 % over 600
            (631 - 135, False),  # 4.91 %
            (600 - 135, False),  # gold just buys the city
            (0, False),          # less gold than the city costs
        ]
        for gold, ok in cases:
            e = self.run_economy(self.results(gold_2_2=gold))
            self.assertEqual((e["margin_ok"], e["ok"]), (ok, ok), (gold, e["margin_percent"]))
            verdict = "holds" if ok else "FAILS"
            self.assertIn(f"(minimum 5%): {verdict}", certify.economy_lines(e)[0])

    def test_power_up_schedule(self):
        cases = [
            # unlocking building: (gold banked before the power-up's level, queue price, ok)
            ((1, 3, 2, 7, 7), {1: (28, 30, False),   # only 1-1 before 1-2: two coins short
                               2: (88, 70, True),    # 1-1, 1-2 and the boss level 1-3
                               3: (135, 130, True),  # buildings 1, 3, 2
                               4: (135, 600, False), 5: (135, 600, False)}),
            ((1, 1, 1, 1, 1), {1: (28, 30, False), 2: (88, 30, True), 3: (135, 30, True),
                               4: (135, 30, True), 5: (135, 30, True)}),
        ]
        for unlockers, want in cases:
            e = self.run_economy(self.results(), unlockers=unlockers)
            got = {x["power_up"]: (x["gold_before"], x["queue_price"], x["ok"])
                   for x in e["power_ups"]}
            self.assertEqual(got, want, unlockers)
            self.assertTrue(e["margin_ok"])
            self.assertFalse(e["ok"])  # the margin holds, the schedule does not
            self.assertIn("SHORT", "\n".join(certify.economy_lines(e)))
        # The potion a level later: everything is in time.
        e = certify.economy(self.ROWS, self.results(), PRICES, QUEUE, [1, 3, 2, 2, 2],
                            power_ups_from={**self.FROM, 1: (2, 1)})
        self.assertTrue(e["ok"], certify.economy_lines(e))

    def test_level_never_won_and_unknown_building(self):
        results = self.results()
        results["2-1"] = played((0, 0), (0, 0))
        del results["2-2"]  # a partial run: counted at its board's gold
        e = self.run_economy(results, unlockers=(1, 1, 1, 1, 8))
        self.assertEqual(e["levels_never_won"], ["2-1"])
        self.assertEqual(e["levels_not_played"], ["2-2"])
        self.assertEqual(e["gold_per_level"]["2-1"], 0)
        self.assertEqual(e["gold_per_level"]["2-2"], 60)
        self.assertEqual(e["problems"], ["power-up 5: its building 8 is not in the building queue"])
        self.assertFalse(e["ok"])

    def test_queue_id_without_map_object(self):
        prices = dict(PRICES)
        del prices[7]
        e = self.run_economy(self.results(), prices=prices)
        self.assertEqual(e["map_prices"], ON_SALE - 120)
        self.assertIn("the building queue offers 7, which the map objects lack", e["problems"])
        self.assertFalse(e["ok"])


FAKE_BOT = """#!{python}
print("run=1 seed=1 result=win seconds=20.00 moves=9 reshuffles=0 gold={a}")
print("run=2 seed=2 result=loss seconds=30.00 moves=12 reshuffles=1 gold=0")
print("run=3 seed=3 result=win seconds=25.00 moves=10 reshuffles=0 gold={b}")
print("runs=3 wins=2 win_rate=0.667 median_seconds=25.00 median_gold={m}")
"""


class EconomyOnly(unittest.TestCase):
    """certify.py --economy-only over the real campaign, with a stand-in autoplayer."""

    def economy_only(self, a, b):
        with tempfile.TemporaryDirectory() as tmp:
            bot = os.path.join(tmp, "bot")
            with open(bot, "w") as f:
                f.write(FAKE_BOT.format(python=sys.executable, a=a, b=b, m=(a + b) / 2))
            os.chmod(bot, os.stat(bot).st_mode | stat.S_IXUSR)
            r = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "levels", "certify.py"),
                                "--economy-only", "--bot", bot, "--game-data", FIXTURE, "--jobs", "2"],
                               capture_output=True, text=True)
            return r.returncode, r.stdout + r.stderr

    def test_exit_and_lines(self):
        # Every level is played, the boss levels as fights: each banks the median gold.
        played_levels = len(levels.summary_rows())
        for a, b, code in [(100, 120, 0), (0, 0, 1)]:
            out = self.economy_only(a, b)
            gold = (a + b) / 2 * played_levels
            self.assertEqual(out[0], code, out[1])
            self.assertIn(f"economy: map prices {ON_SALE}, median player's campaign gold {gold:g}",
                          out[1])
            self.assertIn("holds" if code == 0 else "FAILS", out[1])


@unittest.skipUnless(os.environ.get("AVALORN_BOT"), "AVALORN_BOT names no autoplayer")
class BotGold(unittest.TestCase):
    """The fixture level holds 30 coins (five floors to clear twice, twenty once) and gives
    2 seconds: played without the clock every run is won and banks all of them; on the
    clock every run is lost after a move or two, and banks nothing, whatever it collected."""

    def bot(self, *extra):
        r = subprocess.run([os.environ["AVALORN_BOT"], "--level",
                            os.path.join(FIXTURE, "coins.txt"), "--runs", "3", "--seed", "1",
                            "--policy", "greedy", *extra], cwd=ROOT, capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        return certify.parse_bot(r.stdout)

    def test_won_runs_bank_the_board_and_lost_runs_nothing(self):
        for extra, win, gold in [((), 1, 30), (("--timed",), 0, 0)]:
            summary, runs = self.bot(*extra)
            self.assertEqual([(x["win"], x["gold"]) for x in runs], [(win, gold)] * 3, extra)
            self.assertEqual(summary["median_gold"], gold if win else 0)


if __name__ == "__main__":
    unittest.main()

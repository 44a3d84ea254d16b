"""The leaderboard's data and screen: flags, the opponents' list, the leagues and the board
with its rows, the player's row, the star burst and the continue button."""
import random

import pictures as P

LB_TEX = "textures/leaderboard"
LEAGUES = [("Bronze League", 100, 10), ("Silver League", 150, 12), ("Gold League", 200, 14)]
# Stripes top to bottom (h) or left to right (v), with a weight for how often it is drawn.
FLAGS = [
    ("h", [(0, 0, 0), (0.87, 0, 0), (1, 0.8, 0)], 3), ("v", [(0, 0.14, 0.58), (1, 1, 1), (0.93, 0.16, 0.22)], 3),
    ("v", [(0, 0.57, 0.27), (1, 1, 1), (0.8, 0.17, 0.2)], 3), ("h", [(1, 1, 1), (0.86, 0.08, 0.24)], 2),
    ("h", [(0.8, 0.07, 0.12), (1, 1, 1), (0.8, 0.07, 0.12)], 2), ("h", [(0, 0.22, 0.65), (1, 0.84, 0)], 2),
    ("v", [(0.09, 0.61, 0.38), (1, 1, 1), (1, 0.53, 0.24)], 2), ("h", [(0.68, 0.11, 0.16), (1, 1, 1), (0.13, 0.27, 0.55)], 2),
    ("h", [(1, 1, 1), (0, 0.22, 0.66), (0.84, 0.16, 0.12)], 2), ("v", [(0, 0.35, 0.2), (1, 0.83, 0), (0.81, 0.07, 0.15)], 1),
    ("h", [(0, 0.6, 0.3), (1, 1, 1), (0, 0.6, 0.3)], 1), ("h", [(0.95, 0.4, 0.1), (1, 1, 1), (0.1, 0.5, 0.2)], 1),
]
FIRST = ["Emma", "Liam", "Olivia", "Noah", "Ava", "Mia", "Lucas", "Leo", "Zoe", "Ivan", "Yuki", "Sara", "Omar", "Lena",
         "Hugo", "Nina", "Arjun", "Aiko", "Mateo", "Elif", "Kofi", "Ines", "Pavel", "Lucia", "Tariq", "Freya", "Jonas",
         "Mila", "Rafael", "Anya", "Diego", "Chloe", "Felix", "Amara", "Kai", "Sofia", "Ravi", "Hana", "Oskar", "Leila",
         "Tomas", "Nora", "Ezra", "Maya", "Bruno", "Iris", "Dmitri", "Lea", "Samir", "Greta"]
PLAYERS = 240  # the largest league and the rows around first place fit in the list


def build(out, write_json, Node, Ref, label, image, button, stretch, at, tex):
    flag_sprites = []
    for i, (direction, colors, _) in enumerate(FLAGS):
        c = P.Canvas(96, 64)
        n = len(colors)
        for k, col in enumerate(colors):
            if direction == "h":
                c.polygon([(0, 64 * k / n), (96, 64 * k / n), (96, 64 * (k + 1) / n), (0, 64 * (k + 1) / n)], col + (1,))
            else:
                c.polygon([(96 * k / n, 0), (96 * (k + 1) / n, 0), (96 * (k + 1) / n, 64), (96 * k / n, 64)], col + (1,))
        c.save(out("resources", LB_TEX, "Flag%d.png" % i))
        flag_sprites.append("%s/Flag%d" % (LB_TEX, i))
    write_json({"type": "FlagSO", "flags": [{"priorityPower": w, "flagSprite": s}
                                             for (_, _, w), s in zip(FLAGS, flag_sprites)]},
               "resources", "leaderboard", "Flags.json")

    rng = random.Random(7)
    weights = [w for _, _, w in FLAGS]
    players = []
    for i in range(PLAYERS):
        name = "%s %s." % (rng.choice(FIRST), chr(ord("A") + rng.randrange(26)))
        players.append({"flag": rng.choices(flag_sprites, weights)[0], "name": name, "placement": i + 1})
    write_json({"type": "LeaderboardSO", "players": players, "jumpNumber": 10, "numberOfPlayers": 100},
               "resources", "leaderboard", "Leaderboard.json")
    write_json({"type": "LeaguesSO", "leagues": [{"leagueName": n, "numberOfPlayers": p, "jumpNumber": j}
                                                  for n, p, j in LEAGUES]},
               "resources", "leaderboard", "Leagues.json")

    root = Node("Leaderboard", id="leaderboard", **stretch())
    bg = root.add(Node("Background", id="background", **stretch()))
    bg.comp("RawImage", color=[0, 0, 0, 0.78])
    board = root.add(Node("Board", id="board", **at(0, 140, 960, 1300)))
    board.comp("Image", sprite=tex + "/Card", color=[0.2, 0.17, 0.4, 1])
    top = board.add(Node("Top", id="top", **at(0, 560, 900, 130)))
    title = top.add(label("Title", "LEAGUE", 76, w=900, h=140, color=(1, 0.85, 0.3, 1)))
    top.comp("TopSectionLeaderboard", titleTxt=Ref(title, "Label"))
    board.add(label("Subtitle", "LEADERBOARD", 40, 0, 475, 900, 60, color=(0.8, 0.8, 1, 1)))

    view = board.add(Node("View", id="view", **at(0, -50, 900, 860)))
    view.comp("RectMask")
    section = view.add(Node("Section", id="section", **at(0, 0, 880, 120)))
    section.comp("VerticalLayoutGroup", spacing=10, reverseArrangement=True, childAlignment="UpperCenter")
    section.comp("ContentSizeFitter", verticalFit="PreferredSize")

    row = board.add(Node("RowTemplate", id="row", active=False, **at(0, 0, 860, 110)))
    row.comp("Image", sprite=tex + "/Card", color=[0.3, 0.28, 0.55, 1])
    info = row.add(Node("OpponentInfo", id="info", **stretch()))
    flag = info.add(image("Flag", flag_sprites[0], id="flag", **at(-340, 0, 96, 64)))
    name = info.add(label("Name", "Name", 46, -20, 0, 520, 100, align="MiddleLeft", font="DejaVuSans"))
    name.rect["anchoredPosition"] = [10, 0]
    place = info.add(label("Placement", "#0", 50, 330, 0, 180, 100, align="MiddleRight"))
    for n, who in ((flag, "flag"), (name, "name"), (place, "place")):
        n.id = who
    row.comp("Opponent", flag=Ref(flag, "Image"), opponentName=Ref(name, "Label"), placement=Ref(place, "Label"))

    player = board.add(Node("PlayerRow", id="player", **at(0, -50, 900, 120)))
    outline = player.add(image("Outline", tex + "/Card", (1, 0.9, 0.35, 1), id="outline", **stretch(sizeDelta=[24, 24])))
    player.add(image("Back", tex + "/Card", (1, 0.55, 0.15, 1), **stretch()))
    player.add(image("Flag", flag_sprites[1], **at(-350, 0, 96, 64)))
    player.add(label("Name", "YOU", 52, 10, 0, 520, 110, align="MiddleLeft"))
    rank = player.add(label("Rank", "#0", 56, 330, 0, 200, 110, align="MiddleRight"))
    rank.id = "rank"
    arrow = player.add(image("RisingArrow", tex + "/Arrow", id="arrow", active=False, **at(200, 0, 80, 80)))
    burst = player.add(Node("StarBurst", id="burst", active=False, **at(0, 0, 10, 10)))
    for i in range(14):
        burst.add(image("Star%d" % i, tex + "/Star", **at(0, 0, 64, 64)))
    burst.comp("SpawnStar")
    player.comp("MainPlayerLeaderboard", risingImg=Ref(arrow), rankingText=Ref(rank, "Label"),
                mainPlayerRT=Ref(player, "RectTransform"), spawnStar=Ref(burst, "SpawnStar"),
                playerOutline=Ref(outline, "Image"),
                scaleDownCurve=[[0, 0], [0.6, 1.15], [1, 1]])
    view.comp("ScrollViewLeaderboard", MainPlayerLeaderboard=Ref(player, "MainPlayerLeaderboard"),
              opponentTemplate=Ref(row, "Opponent"), opponentSection=Ref(section),
              opponentSectionRT=Ref(section, "RectTransform"))
    board.comp("LeaderboardController", isLeaguesActive=True, TopSectionLeaderboard=Ref(top, "TopSectionLeaderboard"),
               ScrollViewLeaderboard=Ref(view, "ScrollViewLeaderboard"), LeaguesSo="leaderboard/Leagues",
               LeaderboardSo="leaderboard/Leaderboard")

    cont = root.add(button("ContinueButton", (0.25, 0.75, 0.35, 1), 0, -640, 560, 150, id="continue", sprite=tex + "/Card"))
    cont.add(label("Text", "CONTINUE", 60, w=560, h=160))
    root.comp("LeaderboardUI", background=Ref(bg), leaderboardController=Ref(board, "LeaderboardController"),
              continueBtnImage=Ref(cont, "RectTransform"), continueBtn=Ref(cont, "Button"))
    write_json(root.to_json(), "prefabs", "leaderboard", "Leaderboard.json")

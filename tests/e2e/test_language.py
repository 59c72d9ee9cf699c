"""The program in the language of the desktop it starts on."""

from bus import find_one
from case import E2ETest
from driver import MAIN_MENU

GERMAN = {"LANGUAGE": "de", "LANG": "de_DE.UTF-8", "LC_ALL": None, "LC_MESSAGES": None}

GERMAN_MENU = ["Hilfe", "Einführung", "Aufgabe 1", "Aufgabe 2", "Aufgabe 3", "Aufgabe 4",
               "Aufgabe 5", "Aufgabe 6", "12  Aufgaben", "Info", "Beenden"]
GERMAN_BUTTONS = ["Objekt zeigen", "Vorderansicht", "Draufsicht", "Seitenansicht"]


class LanguageTests(E2ETest):

    def test_german_desktop_gets_german_menus_and_sheets(self):
        program = self.launch(environment=GERMAN)
        program.wait_menu(GERMAN_MENU)
        program.choose("Aufgabe 1")
        frame = program.child("Form1")
        program.wait_menu(["Schließen"])
        self.assert_named(frame, "push button", GERMAN_BUTTONS)
        self.assert_named(frame, "label", ["Lesen Sie zuerst die Einführung\n\n"
                                           "Klicken Sie auf Objekt zeigen.\n\n"
                                           "Zeichnen Sie Vorderansicht, Draufsicht und "
                                           "Seitenansicht\n\n"
                                           "Klicken Sie auf jede Ansicht, um Ihre Arbeit "
                                           "zu prüfen."])

    def test_c_locale_keeps_english_whatever_language_asks_for(self):
        program = self.launch(environment={"LANGUAGE": "de", "LANG": "C", "LC_ALL": None,
                                           "LC_MESSAGES": None})
        program.wait_menu(MAIN_MENU)
